/*
 * Follows a save from the draft to the pending logs. Normally getChildLogs() or getTeacherLogs()
 * first reads the person's logs of today into the draft, and saveAttendanceLocalData() then stores
 * the entries that are new and answers with a done or failed event. The tests overlap these two
 * steps, separate them by midnight, make one of them fail or log out in between.
 */
#include "models/ModelTest.h"

using namespace AttendanceModeType;
using testing::ElementsAre;

namespace {

class SavingTest : public ModelTest
{
protected:
    SavingTest() { loadLists(); }

    const std::vector<AttendanceEvent> &done = watch(AttendanceEvent::PROCESS_ATTENDANCE_LOG_ITEM_DONE);
    const std::vector<AttendanceEvent> &failed = watch(AttendanceEvent::PROCESS_ATTENDANCE_LOG_ITEM_FAILED);
};

TEST_F(SavingTest, AStaffMembersSaveDoesNotMeetTheChildOfTheSameId)
{
    save(draftOf(1, ABSENT));
    save(staffDraftOf(1, PRESENT, "36.6"));
    // This read is settled by pendingLogs() in the next check, so the rows are the staff's by the
    // time row() is used.
    model.getTeacherAttendanceDetails(TODAY);

    EXPECT_THAT(describe(pendingLogs()), ElementsAre("mode=0", "mode=1", "tempcheck=36.6"));
    EXPECT_THAT(std::tie(row(0)->teacherName, row(0)->mode, row(0)->tempCheck, row(0)->pendingLogCount),
                testing::FieldsAre("Sam", PRESENT, "36.6", 2));
    EXPECT_EQ(row(1)->mode, NOT_MARK);
    EXPECT_EQ(openRecord(1)->mode, ABSENT);
    EXPECT_TRUE(model.hasBgProcess);
}

TEST_F(SavingTest, OverlappingSavesRecordOneArrivalEachAndAnswerWithTheirOwnDraft)
{
    const AttendanceList drafts{draftOf(1, PRESENT, "36.1"), draftOf(2, PRESENT), draftOf(1, PRESENT, "36.2")};
    const Subscription saveWhenRead =
        bus.on(AttendanceEvent::GET_ATTENDANCE_LOG_LOCAL_RECORD_DETAILS_DONE, [this](const AttendanceEvent &read) {
            model.saveAttendanceLocalData(read.attendance, tina);
            // Changing the draft right after the call must not reach the store: the logs below
            // show 36.1 and 36.2, never 40.
            read.attendance->tempCheck = "40";
        });
    for (const AttendancePtr &draft : drafts)
        model.getChildLogs(draft);
    device.settle();

    // The third draft is a second arrival of Ann, so it adds its temperature but no further
    // mode=1. That makes four logs from three saves.
    EXPECT_THAT(describe(pendingLogs()), ElementsAre("mode=1", "tempcheck=36.1", "mode=1", "tempcheck=36.2"));
    EXPECT_EQ(pendingLogs().at(2)->childId, 2);
    ASSERT_EQ(done.size(), 3);
    EXPECT_EQ((AttendanceList{done[0].attendance, done[1].attendance, done[2].attendance}), drafts);
}

TEST_F(SavingTest, YesterdaysArrivalDoesNotCountForASaveThatCrossesMidnight)
{
    save(draftOf(1, PRESENT));
    const AttendancePtr draft = draftOf(1, PRESENT);
    model.getChildLogs(draft);
    // Moves from 08:00 to 00:00 of the next day. The draft still carries yesterday's arrival,
    // which must not suppress the one of 6 March.
    device.advance(16h);
    model.saveAttendanceLocalData(draft, tina);
    device.settle();

    const AttendanceLogList logs = pendingLogs();
    ASSERT_THAT(describe(logs), ElementsAre("mode=1", "mode=1"));
    EXPECT_EQ(logs[1]->date, "06 March 2024");
}

TEST_F(SavingTest, NothingIsStoredWhenTodaysLogsCouldNotBeReadAndTheDraftCanBeSavedAgain)
{
    save(draftOf(1, PRESENT));
    const AttendancePtr draft = draftOf(1, GONE_HOME, "36.8");
    execute("ALTER TABLE attendance_log RENAME TO hidden");
    model.getChildLogs(draft);
    // execute() settles before it runs its SQL, so the read above meets the renamed table and
    // fails before the name is restored.
    execute("ALTER TABLE hidden RENAME TO attendance_log");
    model.saveAttendanceLocalData(draft, tina);
    // The refusal arrives as an event later, not during the call.
    EXPECT_TRUE(failed.empty());

    EXPECT_THAT(describe(pendingLogs()), ElementsAre("mode=1"));
    ASSERT_EQ(failed.size(), 1);
    EXPECT_EQ(failed[0].attendance, draft);

    save(draft);
    // Saving again reads the logs anew, and this time it succeeds. On leaving, the temperature is
    // recorded before the mode; on arrival the mode comes first.
    EXPECT_THAT(describe(pendingLogs()), ElementsAre("mode=1", "tempcheck=36.8", "mode=2"));
}

TEST_F(SavingTest, ASaveThatTheStoreRefusesFails)
{
    // The trigger aborts each insert into the log table, while reads of it keep working.
    execute("CREATE TRIGGER refuse BEFORE INSERT ON attendance_log BEGIN SELECT RAISE(ABORT, 'full'); END");
    save(draftOf(1, PRESENT));

    EXPECT_EQ(failed.size(), 1);
    EXPECT_TRUE(done.empty());
    EXPECT_FALSE(model.hasBgProcess);
}

TEST_F(SavingTest, ASaveUnderWayAtLogoutIsKept)
{
    const AttendancePtr draft = draftOf(1, PRESENT);
    // No logs were requested for this draft, and it can still be saved, unlike a draft whose read
    // failed. The logout follows before the store has done its work.
    model.saveAttendanceLocalData(draft, tina);
    model.clearAttendanceData();
    model.clean();

    EXPECT_THAT(describe(pendingLogs()), ElementsAre("mode=1"));
    EXPECT_EQ(done.size(), 1);
}

} // namespace
