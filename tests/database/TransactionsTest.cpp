/*
 * Checks how transactions on the shared main connection take turns, roll back, fail and run again.
 * A test either runs a whole transaction through transact or holds one open by keeping the
 * Subscription that begin returns, while managers write inside or beside it. Each settle lets the
 * queue move on as far as it can. The outcome is judged by the commit results, in the order they
 * came, and by the rows that are left.
 */
#include "StoreFixture.h"

#include <sqlite3.h>

using namespace testing;

namespace {

class Transactions : public StoreFixture
{
protected:
    /// Begins, writes and commits, as a command does.
    void transact(const std::function<void()> &writes)
    {
        // The writes are captured by copy because the turn may come after transact has returned.
        // The subscriptions go into callers, since a caller whose subscription is cancelled gives
        // up its turn.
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
    // Both ask before anything has run. SQLite has no nested BEGIN, so the second has to wait for
    // the first one's commit.
    transact([&] { saveChild(1); });
    transact([&] { saveChild(2); });
    device.settle();
    EXPECT_THAT(commits, ElementsAre("ok", "ok"));
    EXPECT_THAT(storedChildren(), ElementsAre("1", "2"));
}

TEST_F(Transactions, ARollBackCannotUndoARecordingAndLaterReadsSeeIt)
{
    // Stays open until the rollback below, with child 1 written but not committed.
    const Subscription open = DBConnection::conn()->begin([&](const SqlResult &) { saveChild(1); });
    AttendanceDBManager recorder;
    recorder.saveMultipleLocalLogDetail({log(1, "mode", "1")}, *child(1, "Amy"), {});
    device.settle();
    // One recording was asked for before the transaction had begun to run and this one while it is
    // open; neither may be lost with it.
    recorder.saveMultipleLocalLogDetail({log(1, "tempcheck", "36.5")}, *child(1, "Amy"), {});
    store.getLogDetails(TODAY, 1);
    // The read must still be waiting after this: dataOf starts to listen later and would miss an
    // answer given now.
    device.settle();

    DBConnection::conn()->rollback();
    EXPECT_THAT(dataOf<AttendanceLogList>(store, SQLDataEvent::GET_LIST_COMPLETE), Optional(SizeIs(2)));
    EXPECT_THAT(storedChildren(), IsEmpty());
}

// The lookups that lead the reads to their rows are written in the same transactions as the rows.
TEST_F(Transactions, ARolledBackListLoadLeavesNothingForTheReadsToFind)
{
    // Without the lookups the rest would prove nothing about them, so the test stops here if their
    // table is missing.
    ASSERT_THAT(sql("SELECT name FROM temp.sqlite_master WHERE name = 'lookups_complete'"), SizeIs(1));
    saveChild(1);
    record({log(1, "mode", "1")});
    AttendanceLogPtr confirmed = log(1, "mode", "2", "16:00:00");
    confirmed->logid = 5;
    // Loads lists that would replace everything: the confirmed log in place of the pending one,
    // and Bob in place of Amy. After the rollback the reads must find Amy, mode 1 and a single
    // log.
    const Subscription open = DBConnection::conn()->begin([&](const SqlResult &) {
        store.saveLogDetails({{confirmed}});
        store.removeLocalLogsNotInLists({{confirmed}}, TODAY);
        store.saveDetails({{child(2, "Bob")}}, TODAY);
        store.removeAttendanceNotInLists({{child(2, "Bob")}}, TODAY);
    });
    device.settle();
    DBConnection::conn()->rollback();

    EXPECT_EQ(readChild(1)->mode, 1);
    EXPECT_THAT(logsOf(1), SizeIs(1));
    store.getAllAttendanceRecords(TODAY);
    EXPECT_THAT(dataOf<AttendanceList>(store, SQLDataEvent::GET_DETAILS_COMPLETE), Optional(SizeIs(1)));
    // Now the load runs for real, without removing local logs, so the pending and the confirmed
    // log make 2. Bob was not saved again, so removing all but him leaves no child, which also
    // shows that Amy's row can still be found for removal.
    store.saveLogDetails({{confirmed}});
    store.removeAttendanceNotInLists({{child(2, "Bob")}}, TODAY);
    device.settle();
    EXPECT_THAT(storedChildren(), IsEmpty());
    EXPECT_THAT(logsOf(1), SizeIs(2));
}

TEST_F(Transactions, ACallerThatGoesAwayHoldsNobodyUp)
{
    Subscription open = DBConnection::conn()->begin([&](const SqlResult &) { saveChild(1); });
    // Cancelled while it waits, so its callback must not run and the queue must pass it by.
    DBConnection::conn()->begin([](const SqlResult &) { FAIL(); }).cancel();
    transact([&] { saveChild(2); });
    device.settle();
    // The first settle let child 1 be written. Cancelling the open transaction undoes that and
    // frees the turn for child 2.
    open.cancel();
    device.settle();
    EXPECT_THAT(storedChildren(), ElementsAre("2"));
}

TEST_F(Transactions, ARecordingThatStillWaitsIsStoredWhenTheAppEnds)
{
    const Subscription open = DBConnection::conn()->begin([](const SqlResult &) {});
    device.settle();
    // The manager is gone at the end of this statement and the recording still waits behind the
    // open transaction. Nothing settles before start closes the databases, so closing them has to
    // store it.
    AttendanceDBManager().saveMultipleLocalLogDetail({log(1, "mode", "1")}, *child(1, "Amy"), {});
    start();
    EXPECT_THAT(logsOf(1), SizeIs(1));
}

TEST_F(Transactions, AWriteThatFailsMakesTheCommitFailAndKeepsNothing)
{
    // At SQLite's default of 4096 bytes a page, 30 pages hold 122,880 bytes, too few for a name of
    // 500,000 letters.
    sql("PRAGMA max_page_count = 30");
    transact([&] {
        saveChild(1);
        store.saveDetails({{child(2, QString(500'000, 'A'))}}, TODAY);
        // Comes after the failed write and must not be stored on its own; the commit reports the
        // earlier error and the next transaction is unaffected.
        saveChild(3);
    });
    transact([&] { saveChild(4); });
    device.settle();
    EXPECT_THAT(commits, ElementsAre("database or disk is full", "ok"));
    EXPECT_THAT(storedChildren(), ElementsAre("4"));
}

// Some statements that run out of room make SQLite undo the whole transaction. When room was made, by the lookups
// that went meanwhile, its writes run again from its start; else it fails whole, and none of it is kept one by one.
// A statement that names what went fails after room was made, and its transaction runs again too.
TEST_F(Transactions, AWriteThatFailedForWantOfRoomRunsAgainFromTheStartOfItsTransactionWhenRoomWasMade)
{
    struct Case
    {
        const char *name;
        bool isUndoneWhole;
        bool isRoomMade;
        SqlError error;
    };
    // The first case drops the lookups, and so there is no room to make in the last.
    for (const auto &[name, isUndoneWhole, isRoomMade, error] :
         {Case{"undone whole, with room made", true, true, SqlError("database or disk is full", SQLITE_FULL)},
          Case{"left open, with room made", false, true, SqlError("no such table: temp.gone", SQLITE_ERROR)},
          Case{"undone whole, without room", true, false, SqlError("database or disk is full", SQLITE_FULL)}}) {
        SCOPED_TRACE(name);
        commits.clear();
        // Shared, because the callback is copied and a repeat must see the count of the first run.
        const auto runs = std::make_shared<int>(0);
        transact([&, runs] {
            saveChild(1);
            callers += DBConnection::conn()->write([runs, isUndoneWhole, isRoomMade, error](SqlSession &db) {
                // Fails on the first run only, so that a repeated transaction can reach its
                // commit.
                if ((*runs)++ > 0)
                    return;
                if (isUndoneWhole)
                    db.run("ROLLBACK");
                if (isRoomMade)
                    db.noteRoomMade();
                throw error;
            });
            saveChild(3);
        });
        device.settle();
        EXPECT_THAT(commits, ElementsAre(isRoomMade ? "ok" : error.what()));
        // Child 1 was written before the failure, so finding it with child 3 shows the repeat
        // began at the start. Without room, child 3 must not slip in alone after the undo.
        EXPECT_EQ(storedChildren(), isRoomMade ? QStringList({"1", "3"}) : QStringList());
        EXPECT_EQ(*runs, isRoomMade ? 2 : 1);
        // Leaves no rows behind to be counted in the next case.
        sql("DELETE FROM attendance");
    }
}

} // namespace
