/*
 * Checks that deleting a local log updates the record, the list row and the unsent mark from the
 * logs that remain. Deletions finish only in device.settle(), so a test can change the state
 * between the call and its completion. The fixture starts each test with one arrival of Ann's,
 * stored as a mode log and a temperature log.
 */
#include "models/ModelTest.h"

using namespace AttendanceModeType;
using testing::ElementsAre;

namespace {

class DeletionTest : public ModelTest
{
protected:
    DeletionTest()
    {
        loadLists();
        save(draftOf(1, PRESENT, "36.1"));
    }

    // Initialised before the constructor's body runs, so the events are already watched during the
    // first save.
    const std::vector<AttendanceEvent> &deleted = watch(AttendanceEvent::DELETE_LOG_COMPLETE);
};

TEST_F(DeletionTest, TheRecordTheListAndTheUnsentMarkFollowTheRemainingLogs)
{
    const AttendancePtr ann = openRecord(1);
    // The newest log comes first, and the temperature is dated after the mode.
    const AttendanceLogPtr temperature = ann->checkLog->front();
    model.deleteLocalLog(temperature);
    device.settle();

    ASSERT_EQ(deleted.size(), 1);
    EXPECT_EQ(deleted[0].logItem, temperature);
    EXPECT_THAT(describe(ann->checkLog), ElementsAre("mode=1"));
    // Without its temperature the row falls back to "0", while the mode log keeps the child
    // present and is the one log still pending.
    EXPECT_THAT(std::tie(row(0)->mode, row(0)->tempCheck, row(0)->pendingLogCount),
                testing::FieldsAre(PRESENT, "0", 1));
    EXPECT_TRUE(model.hasBgProcess);

    model.deleteLocalLog(ann->checkLog->front());
    device.settle();
    // With no log left the row returns to unmarked, and nothing remains to be sent.
    EXPECT_EQ(row(0)->mode, NOT_MARK);
    EXPECT_FALSE(model.hasBgProcess);
}

TEST_F(DeletionTest, ItConcernsTheLogsPersonWhoeverIsSelected)
{
    // Sam's temperature has the very date-time of Ann's.
    device.clock->setNow(device.clock->now().addSecs(-10));
    save(staffDraftOf(1, PRESENT, "36.9"));
    save(draftOf(1, PRESENT, "36.2"));
    const AttendancePtr ann = openRecord(1);
    const AttendanceLogList logs = pendingLogs();

    // Deletes Sam's temperature while Ann's record is the open one. Neither the selection nor the
    // equal date-time may direct the deletion to her logs.
    model.deleteLocalLog(logs.at(3));
    device.settle();
    // Loads the staff rows, so row(0) is Sam's from here on.
    model.getTeacherAttendanceDetails(TODAY);
    device.settle();

    EXPECT_EQ(row(0)->tempCheck, "0");
    EXPECT_EQ(ann->checkLog->size(), 3);
    EXPECT_EQ(pendingLogs().at(0)->datetime, logs[0]->datetime);
}

TEST_F(DeletionTest, PagingMeanwhileDoesNotPutTodaysStateOnAnotherDay)
{
    save(staffDraftOf(1, PRESENT, "36.9"));
    model.saveDetails(children(), 0, "04 March 2024", {}, staff(), {}, true);
    model.currentSelectedDate = device.clock->now();
    model.deleteLocalLog(pendingLogs().back());
    // The day changes after the deletion was asked for and before it completes. Sam is still
    // present today by his mode log, and that state must not land on yesterday's row now in the
    // list.
    model.currentSelectedDate = device.clock->now().addDays(-1);
    device.settle();
    EXPECT_EQ(row(0)->mode, NOT_MARK);

    // Reads the day again from the store, to show that its stored row was left alone as well.
    model.getTeacherAttendanceDetails("04 March 2024");
    device.settle();
    EXPECT_EQ(row(0)->mode, NOT_MARK);
}

TEST_F(DeletionTest, AFailedDeletionChangesNothing)
{
    const auto &failed = watch(AttendanceEvent::DELETE_LOCAL_LOG_FAILED);
    const AttendancePtr ann = openRecord(1);
    // The trigger makes SQLite abort each deletion from this table, so the model meets a real
    // database error.
    execute("CREATE TRIGGER refuse BEFORE DELETE ON attendance_log BEGIN SELECT RAISE(ABORT, 'locked'); END");
    model.deleteLocalLog(ann->checkLog->front());
    device.settle();

    EXPECT_EQ(failed.size(), 1);
    EXPECT_TRUE(deleted.empty());
    EXPECT_EQ(ann->checkLog->size(), 2);
}

} // namespace
