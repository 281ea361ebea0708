/*
 * Checks how the day's lists are loaded from the server into the store and the models. SetUp()
 * does one good load, and most tests then spoil, delay or refuse the next one and use
 * expectWholeDay() to see that the stored day is still complete. Stalled loads let a test change
 * class, upload or log out before the reply comes.
 */
#include "controllers/CommandTest.h"

/// The store holds the demo centre's day, with a confirmed log of a child and one of a staff member.
class ListLoad : public CommandTest
{
protected:
    using E = AttendanceEvent;

    // The two logs exist on the server before the load, so both arrive in the store as confirmed
    // ones. The final check empties `heard` for the test.
    void SetUp() override
    {
        server.addLog({.childId = 100001, .action = "mode", .value = "1"});
        server.addLog({.staffId = 502, .action = "mode", .value = "1"});
        hear({E::GET_ALL_LIST_COMPLETE, E::GET_ALL_LIST_FAILED, E::GET_ALL_LIST_RETRY_PROCESS});
        loadLists();
        ASSERT_TRUE(endedWith(E::GET_ALL_LIST_COMPLETE));
    }

    // After a failed load this shows that nothing was lost, and after a good one that nothing was
    // stored twice either.
    void expectWholeDay()
    {
        EXPECT_EQ(count("attendance"), 60);
        EXPECT_EQ(count("attendance_teacher"), 6);
        EXPECT_EQ(count("attendance_log WHERE date = '05 March 2024'"), 2);
        EXPECT_FALSE(attendance().isLoadingLists);
    }

    // The load stays open until the test calls releaseStalled() or lets thirty seconds pass.
    void startStalledLoad()
    {
        server.failNext(Fault::Stall);
        loadLists();
        EXPECT_TRUE(isBusy());
        EXPECT_TRUE(attendance().isLoadingLists);
    }

    const QString notSynced = AppConfig::sysMsg("Text11");
    const QJsonValue dropped = QJsonValue::Undefined;
};

// The request names six classes and the store receives all 60 children, while the model shows just
// the 14 of the selected class.
TEST_F(ListLoad, AsksForAllClassesAndReadsBackTheSelectedOne)
{
    const auto fields = server.requests("getAttendances").at(0).fields;
    EXPECT_EQ(fields["classIds"], "11,12,13,14,15,16");
    EXPECT_EQ(fields["dcodeId"], "SUNNY01");
    EXPECT_EQ(attendance().attendances->size(), 14);
    expectWholeDay();
}

TEST_F(ListLoad, LoadOfOneClassOrOfNoneAtAllPrunesNothing)
{
    classes().selectedClass = nullptr;
    loadLists(true);
    EXPECT_TRUE(endedWith(E::GET_ALL_LIST_COMPLETE));
    // Without a selected class the request names class 0, and the answer selects the Staff class
    // with its 6 members.
    EXPECT_EQ(server.requests().last().fields["classIds"], "0");
    EXPECT_EQ(classes().selectedClass->name, "Staff");
    EXPECT_EQ(attendance().attendances->size(), 6);

    // With no classes known, the reply must not be taken as a reason to remove the stored day.
    classes().init({});
    loadLists();
    expectWholeDay();
}

TEST_F(ListLoad, MissingLogListMeansNoLogsButOnlyAnEmptyListOfChildrenMeansNoChildren)
{
    // A member can be missing in three ways: absent, null or empty text.
    for (const QJsonValue &missing : {dropped, QJsonValue(), QJsonValue("")}) {
        damageReplies("attendanceList", missing);
        loadLists();
        expectWholeDay();

        // One log list is spoilt at a time. Its confirmed log leaves the store and the log of the
        // other list stays, hence 1. The next round's load brings the lost one back.
        for (const char *list : {"logs", "teachersLogs"}) {
            damageReplies(list, missing);
            loadLists();
            EXPECT_EQ(count("attendance_log"), 1);
        }
    }

    // An empty array is a real answer, unlike a missing list, so all 60 children go.
    damageReplies("attendanceList", QJsonArray());
    loadLists();
    EXPECT_EQ(count("attendance"), 0);
}

// A wrong type anywhere, even in a single entry, fails the load as a whole. Compare the empty
// childId in the next test, which costs no more than its own entry.
TEST_F(ListLoad, MemberOfTheWrongTypeFailsAndChangesNothing)
{
    const std::pair<const char *, QJsonValue> damages[] = {
        {"result", QJsonArray{1}},          {"date", QJsonObject()},
        {"attendanceList", QJsonObject()},  {"attendanceList/0", "child"},
        {"attendanceList/0/childId", true}, {"logs", 0},
        {"logs/0/childId", "abc"}};
    for (const auto &[path, value] : damages) {
        SCOPED_TRACE(path);
        damageReplies(path, value);
        loadLists();
        EXPECT_TRUE(endedWith(E::GET_ALL_LIST_FAILED, notSynced));
        expectWholeDay();
    }
}

// The entry with the empty member is skipped, but its stored copy must not be pruned as if the
// server had dropped it. The counts therefore stay at 60, 6 and 2.
TEST_F(ListLoad, EntryThatCannotBePlacedNeitherStopsTheLoadNorPrunesItsStoredCopy)
{
    for (const char *path : {"attendanceList/0/childId", "teachersAttendanceList/0/teacherId", "logs/0/logid",
                             "logs/0/childId", "logs/0/action", "logs/0/status", "teachersLogs/0/staffId"}) {
        SCOPED_TRACE(path);
        damageReplies(path, "");
        loadLists();
        EXPECT_TRUE(endedWith(E::GET_ALL_LIST_COMPLETE));
        expectWholeDay();
    }
}

TEST_F(ListLoad, DayIsLoadedHoweverTheServerSpellsItAndWithoutMembersThatAreNotNeeded)
{
    const std::pair<const char *, QJsonValue> variants[] = {
        {"date", "5 March 2024"},         {"date", "2024-03-05"},        {"date", dropped},
        {"logs/0/date", "05 Mar 2024"},   {"logs/0/date", QJsonValue()}, {"logs/0/datetime", dropped},
        {"attendanceList/0/classIds", ""}};
    for (const auto &[path, value] : variants) {
        SCOPED_TRACE(path);
        // Emptied first, so the two logs counted below must come from the altered reply and be
        // filed under 05 March 2024.
        query("DELETE FROM attendance_log");
        damageReplies(path, value);
        loadLists();
        EXPECT_TRUE(endedWith(E::GET_ALL_LIST_COMPLETE));
        expectWholeDay();
    }
}

// If the missing teacherId made the log look like a new one, the store would hold three logs
// instead of two.
TEST_F(ListLoad, StaffLogListedWithoutItsRecorderIsNotStoredTwice)
{
    damageReplies("teachersLogs/0/teacherId", QJsonValue());
    loadLists();
    EXPECT_TRUE(endedWith(E::GET_ALL_LIST_COMPLETE));
    expectWholeDay();
}

// The date in the reply decides where the entries are stored, not the device's current day.
TEST_F(ListLoad, ReplyForAnotherDayIsStoredUnderThatDay)
{
    damageReplies("date", "4 Mar 2024");
    loadLists();
    EXPECT_EQ(count("attendance WHERE date = '04 March 2024'"), 60);
}

TEST_F(ListLoad, EachFailureHasItsOwnAnswer)
{
    server.failNext(Fault::Refuse);
    loadLists();
    EXPECT_TRUE(endedWith(E::GET_ALL_LIST_FAILED, CentreServer::refusalReason));

    // A refusal with an empty reason gives a failure event without a message.
    server.setReplyRewriter(
        [](const QString &, const QJsonObject &) { return R"({"quillora":{"result":0,"reason":""}})"; });
    loadLists();
    EXPECT_TRUE(endedWith(E::GET_ALL_LIST_FAILED));

    server.failNext(Fault::DropReply);
    loadLists();
    EXPECT_TRUE(endedWith(E::GET_ALL_LIST_FAILED, notSynced));

    startStalledLoad();
    // Thirty seconds of silence lead to the retry event, not to the failed one.
    device.advance(30s);
    EXPECT_TRUE(endedWith(E::GET_ALL_LIST_RETRY_PROCESS, AppConfig::sysMsg("Text113")));

    // A good result alone is not enough: with nothing but an empty log list the reply is a
    // failure.
    server.setReplyRewriter(
        [](const QString &, const QJsonObject &) { return R"({"quillora":{"result":"1","logs":[]}})"; });
    loadLists();
    EXPECT_TRUE(endedWith(E::GET_ALL_LIST_FAILED));

    server.setOnline(false);
    loadLists();
    EXPECT_TRUE(endedWith(E::GET_ALL_LIST_FAILED, AppConfig::sysMsg("Text1")));
    expectWholeDay();
}

TEST_F(ListLoad, FailedCommitIsAFailureAndKeepsNothing)
{
    server.addLog({.childId = 100002, .action = "mode", .value = "1"});
    query("CREATE TRIGGER full BEFORE INSERT ON attendance_teacher BEGIN SELECT RAISE(ABORT, 'full'); END");
    // With the table emptied, the load has staff rows to insert and runs into the trigger.
    query("DELETE FROM attendance_teacher");

    loadLists();

    EXPECT_TRUE(endedWith(E::GET_ALL_LIST_FAILED, notSynced));
    // The log added for child 100002 would make three. Still two means that the whole load was
    // rolled back, not just the staff part.
    EXPECT_EQ(count("attendance_log"), 2);
}

// The class changes while the reply is held back, so the model must end with the 10 children of
// class 11 and not with the 14 of the class selected at the start.
TEST_F(ListLoad, AnswersWithTheClassThatIsSelectedWhenTheReplyComes)
{
    startStalledLoad();
    classes().changeCurrentClass(11);
    attendance().getTeacherAttendanceDetails("05 March 2024");
    device.settle();
    EXPECT_TRUE(heard.empty());

    server.releaseStalled();
    device.settle();

    EXPECT_TRUE(endedWith(E::GET_ALL_LIST_COMPLETE));
    EXPECT_EQ(attendance().attendances->size(), 10);
}

// Just the first load is stalled. The second one ends before it, and must not clear the flag that
// the first still needs.
TEST_F(ListLoad, ListsCountAsLoadingUntilTheLastOfTwoLoadsEnds)
{
    startStalledLoad();
    loadLists();
    EXPECT_TRUE(attendance().isLoadingLists);

    server.releaseStalled();
    device.settle();
    expectWholeDay();
}

// The load is asked for first and answered last, with the upload in between. Its reply does not
// know the uploaded logs, and pruning by it would delete them although the server has confirmed
// them.
TEST_F(ListLoad, ReplyThatIsOlderThanAnUploadKeepsTheUploadedLogs)
{
    checkIn(2);
    startStalledLoad();
    attendance().getPendingLogItems();
    device.settle();
    raise(E(E::SAVE_ATTENDANCE_LOGS));

    // As the server saw the day before any log came.
    damageReplies("logs", QJsonArray());
    server.releaseStalled();
    device.settle();

    EXPECT_TRUE(endedWith(E::GET_ALL_LIST_COMPLETE));
    EXPECT_EQ(count("attendance_log WHERE child_id = 100002 AND status = 1"), 1);
}

TEST_F(ListLoad, ReplyAfterALogoutBringsNothingBack)
{
    startStalledLoad();
    logOut();
    server.releaseStalled();
    // Waits well past the thirty seconds after which a stalled load would otherwise ask for a
    // retry.
    device.advance(1min);

    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(isBusy());
    EXPECT_FALSE(attendance().isLoadingLists);
    EXPECT_EQ(count("attendance"), 0);
}

TEST_F(ListLoad, OneChildsRecordIsRefreshed)
{
    hear({E::GET_ATTENDANCE_RECORD_DETAILS_DONE, E::GET_ATTENDANCE_RECORD_DETAILS_FAILED});
    const AttendancePtr child = attendance().selectedAttendance = attendance().attendances->front();
    // Added on the server only, so the mode and the log seen below can come from nowhere but the
    // refreshed record.
    server.addLog({.childId = child->childId, .action = "mode", .value = "1"});

    raise(E(E::GET_ATTENDANCE_RECORD_DETAILS, child, {.selectedDate = device.clock->now()}));

    EXPECT_TRUE(endedWith(E::GET_ATTENDANCE_RECORD_DETAILS_DONE));
    EXPECT_EQ(attendance().selectedAttendance->mode, 1);
    EXPECT_EQ(attendance().selectedAttendance->checkLog.value().size(), 1);
}
