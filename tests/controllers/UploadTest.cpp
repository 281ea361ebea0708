/*
 * Checks how pending logs go up to the server in pages of five and when they stop being pending.
 * Each test records arrivals with checkIn(), calls upload() and compares the server's logs with
 * the rows still pending in the store. The main rule is that a log is neither lost nor doubled
 * when a reply is refused, lost, damaged or late.
 */
#include "controllers/CommandTest.h"

#include <QJsonDocument>

class Upload : public CommandTest
{
protected:
    using E = AttendanceEvent;

    void SetUp() override
    {
        classes().changeCurrentClass(11);
        loadLists();
        hear({E::SAVE_ATTENDANCE_LOGS_DONE, E::SAVE_ATTENDANCE_LOGS_FAILED});
    }

    // The pending logs have to be read into the model before the event is raised, because the pass
    // sends what was read.
    void upload()
    {
        attendance().getPendingLogItems();
        device.settle();
        raise(E(E::SAVE_ATTENDANCE_LOGS));
    }

    // Pending means not confirmed and without an id from the server.
    int pendingCount() { return count("attendance_log WHERE status = 0 AND attlog_id = 0"); }
};

TEST_F(Upload, TwelveLogsGoUpAsFiveFiveAndTwo)
{
    checkIn(12);
    upload();

    EXPECT_TRUE(endedWith(E::SAVE_ATTENDANCE_LOGS_DONE));
    QList<qsizetype> pageSizes;
    for (const ServerRequest &page : server.requests("saveLogItems"))
        pageSizes.append(QJsonDocument::fromJson(page.fields["logItems"].toUtf8()).array().size());
    EXPECT_THAT(pageSizes, testing::ElementsAre(5, 5, 2));
    EXPECT_EQ(server.logs().size(), 12);
    EXPECT_EQ(pendingCount(), 0);
}

TEST_F(Upload, RefusedPageEndsThePassAndLeavesTheRestPending)
{
    checkIn(12);
    // Lets the first page through, so that the refusal hits the second: 12 - 5 leaves 7 pending.
    server.failNext(Fault::None);
    server.failNext(Fault::Refuse);
    upload();

    EXPECT_TRUE(endedWith(E::SAVE_ATTENDANCE_LOGS_FAILED, CentreServer::refusalReason));
    EXPECT_EQ(pendingCount(), 7);
}

TEST_F(Upload, LostReplyLeavesOneCopyOfEachLogOnBothSides)
{
    checkIn(7);
    server.failNext(Fault::DropReply);
    upload();
    EXPECT_TRUE(endedWith(E::SAVE_ATTENDANCE_LOGS_FAILED, AppConfig::sysMsg("Text11")));
    EXPECT_EQ(pendingCount(), 7);

    // The server kept logs whose reply was lost. The load brings them back, one without its time,
    // and they must join the local rows instead of being added beside them.
    damageReplies("logs/0/datetime", QJsonValue());
    loadLists();
    server.setReplyRewriter({});
    upload();

    EXPECT_EQ(server.logs().size(), 7);
    EXPECT_EQ(count("attendance_log"), 7);
    // The null from the reply must not replace the time stored locally.
    EXPECT_EQ(count("attendance_log WHERE datetime IS NULL"), 0);
    EXPECT_EQ(pendingCount(), 0);
}

TEST_F(Upload, ReplyConfirmsOnlyWhatItNamesProperly)
{
    checkIn(1);
    attendance().getClassAttendanceDetails(11, "05 March 2024");
    const std::pair<const char *, QJsonValue> damages[] = {
        {"items", QJsonValue()},    {"items", "all"},        {"items/0", 9001},
        {"items/0/logid", 0},       {"items/0/logid", true}, {"items/0/referenceCode", QJsonValue::Undefined},
        {"items/0/childId", 100002}};
    for (const auto &[path, value] : damages) {
        SCOPED_TRACE(path);
        damageReplies(path, value);
        upload();
        // Only the number of events matters here, not whether the pass ended as done or failed.
        EXPECT_EQ(std::exchange(heard, {}).size(), 1);
        EXPECT_EQ(pendingCount(), 1);
        // Exactly one child still shows its one pending log, so the model agrees with the store.
        EXPECT_EQ(std::ranges::count(*attendance().attendances, 1, &Attendance::pendingLogCount), 1);
    }
}

TEST_F(Upload, PassCutOffByALogoutGoesUpAfterTheNextLogin)
{
    checkIn(7);
    server.failNext(Fault::Stall);
    upload();
    // The logout leaves the pending logs in the store, and the held reply must not count for the
    // new login.
    logOut();
    logIn();
    server.releaseStalled();
    device.advance(1min);
    EXPECT_TRUE(heard.empty());

    upload();
    // Sending the first page of five as new logs again would make twelve.
    EXPECT_EQ(server.logs().size(), 7);
    EXPECT_EQ(pendingCount(), 0);
}
