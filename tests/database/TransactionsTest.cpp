#include "StoreFixture.h"

using namespace testing;

namespace {

class Transactions : public StoreFixture
{
protected:
    /// Begins, writes and commits, as a command does.
    void transact(const std::function<void()> &writes)
    {
        callers += DBConnection::conn()->begin([this, writes](const SqlResult &begun) {
            EXPECT_EQ(begun.error, std::nullopt);
            writes();
            callers += DBConnection::conn()->commit(
                [this](const SqlResult &result) { commits.append(result.error.value_or("ok")); });
        });
    }

    void saveChild(int id) { store.saveDetails({{child(id, "Amy")}}, TODAY); }
    QStringList storedChildren() { return sql("SELECT child_id FROM attendance"); }

    Subscriptions callers;
    QStringList commits;
};

TEST_F(Transactions, TwoCallersAtOnceTakeTurns)
{
    transact([&] { saveChild(1); });
    transact([&] { saveChild(2); });
    device.settle();
    EXPECT_THAT(commits, ElementsAre("ok", "ok"));
    EXPECT_THAT(storedChildren(), ElementsAre("1", "2"));
}

TEST_F(Transactions, ARollBackCannotUndoARecordingAndLaterReadsSeeIt)
{
    const Subscription open = DBConnection::conn()->begin([&](const SqlResult &) { saveChild(1); });
    AttendanceDBManager recorder;
    recorder.saveMultipleLocalLogDetail({log(1, "mode", "1")}, *child(1, "Amy"), {});
    device.settle();
    recorder.saveMultipleLocalLogDetail({log(1, "tempcheck", "36.5")}, *child(1, "Amy"), {});
    store.getLogDetails(TODAY, 1);
    device.settle();

    DBConnection::conn()->rollback();
    EXPECT_THAT(dataOf<AttendanceLogList>(store, SQLDataEvent::GET_LIST_COMPLETE), Optional(SizeIs(2)));
    EXPECT_THAT(storedChildren(), IsEmpty());
}

TEST_F(Transactions, ACallerThatGoesAwayHoldsNobodyUp)
{
    Subscription open = DBConnection::conn()->begin([&](const SqlResult &) { saveChild(1); });
    DBConnection::conn()->begin([](const SqlResult &) { FAIL(); }).cancel();
    transact([&] { saveChild(2); });
    device.settle();
    open.cancel();
    device.settle();
    EXPECT_THAT(storedChildren(), ElementsAre("2"));
}

TEST_F(Transactions, ARecordingThatStillWaitsIsStoredWhenTheAppEnds)
{
    const Subscription open = DBConnection::conn()->begin([](const SqlResult &) {});
    device.settle();
    AttendanceDBManager().saveMultipleLocalLogDetail({log(1, "mode", "1")}, *child(1, "Amy"), {});
    start();
    EXPECT_THAT(logsOf(1), SizeIs(1));
}

TEST_F(Transactions, AWriteThatFailsMakesTheCommitFailAndKeepsNothing)
{
    sql("PRAGMA max_page_count = 30");
    transact([&] {
        saveChild(1);
        store.saveDetails({{child(2, QString(500'000, 'A'))}}, TODAY);
        saveChild(3);
    });
    transact([&] { saveChild(4); });
    device.settle();
    EXPECT_THAT(commits, ElementsAre("database or disk is full", "ok"));
    EXPECT_THAT(storedChildren(), ElementsAre("4"));
}

} // namespace
