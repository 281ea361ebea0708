/*
 * Follows attendance logs through the store, from recording over confirmation to removal. A
 * recorded log waits with status 0 and server id 0 until a reply or a list load brings its server
 * id and sets status 1; deletions and flushes then take rows away. The tests change the log
 * objects they recorded and hand them back as the server's copies, so the reference code links
 * both. Results are read from the events and straight from the tables.
 */
#include "StoreFixture.h"
#include "core/DateTimeManager.h"

using namespace testing;

namespace {

class Logs : public StoreFixture
{
protected:
    // Changes the given log itself, so every list that shares the pointer sees the new id as well.
    static AttendanceLogPtr withServerId(const AttendanceLogPtr &log, int id)
    {
        log->logid = id;
        return log;
    }

    QStringList serverIds() { return sql("SELECT attlog_id FROM attendance_log"); }

    bool hasPending()
    {
        store.hasPendingLogs();
        // value() throws when the answer carries no data, so a failed query cannot pass for
        // "nothing pending".
        return dataOf<bool>(store, SQLDataEvent::DATA_COMPLETE).value();
    }

    void remove(const AttendanceLogPtr &log, const AttendanceLogList &shown = {})
    {
        store.deleteLocalAttendanceLog(log, shown);
        // Compares pointers: the event has to hand back the very log that was passed in, even when
        // no row matched it.
        EXPECT_EQ(dataOf<AttendanceLogPtr>(store, SQLDataEvent::DELETE_COMPLETE), log);
    }
};

TEST_F(Logs, ARecordingIsStoredWholeOrNotAtAll)
{
    store.saveDetails({{child(1, "Amy")}}, TODAY);
    // The first trigger refuses only the remark log, the second only the day row. In both cases
    // the parts that were not refused have to go as well.
    for (const QString refused : {"INSERT ON attendance_log WHEN NEW.action = 'remarks'", "UPDATE ON attendance"}) {
        sql("CREATE TRIGGER refuse BEFORE " + refused + " BEGIN SELECT RAISE(ABORT, 'refused'); END");
        store.saveMultipleLocalLogDetail({log(1, "mode", "1"), log(1, "remarks", "x")}, *child(1, "Amy"),
                                         {{DayRowField::Remark, "x"}});
        EXPECT_TRUE(answerOf(store).is(SQLDataEvent::DATA_FAILED));
        EXPECT_THAT(serverIds(), IsEmpty());
        EXPECT_EQ(readChild(1)->remarks, std::nullopt);
        sql("DROP TRIGGER refuse");
    }
}

TEST_F(Logs, PendingLogsOfEveryDayWaitInOrderUntilAReplyNamesThem)
{
    EXPECT_FALSE(hasPending());
    const AttendanceLogList logs{log(2, "mode", "1", "09:00:00"), log(1, "mode", "1"), log(1, "tempcheck", "36.5")};
    logs[0]->date = YESTERDAY;
    // Two logs now share one reference code and differ in their action, so a reply that names the
    // arrival must leave the temperature, row 3, pending.
    logs[2]->referenceCode = logs[1]->referenceCode;
    record(logs);
    store.updateLocalLogDetail({withServerId(logs[1], 71)});

    store.getPendingLogItems();
    EXPECT_THAT(dataOf<AttendanceLogList>(store, SQLDataEvent::GET_LIST_COMPLETE),
                Optional(ElementsAre(Pointee(Field(&AttendanceLog::id, 1)), Pointee(Field(&AttendanceLog::id, 3)))));
    EXPECT_TRUE(hasPending());
    store.updateLocalLogDetail({withServerId(logs[0], 70), withServerId(logs[2], 72)});
    EXPECT_THAT(serverIds(), ElementsAre("70", "71", "72"));
    EXPECT_FALSE(hasPending());
}

// The session decides which temperature, check and remark stand for the day's half.
TEST_F(Logs, AConfirmationWithoutASessionKeepsTheRecordedOne)
{
    store.saveDetails({{child(1, "Amy")}}, TODAY);
    const AttendanceLogPtr temperature = log(1, "tempcheck", "36.5");
    record({log(1, "mode", "1"), temperature});
    // The row was stored with session 1. Only the copy that plays the server's answer carries 0,
    // and "70/1" shows that the id was taken over and the session was not.
    temperature->session = 0;
    store.saveLogDetails({{withServerId(temperature, 70)}});
    EXPECT_THAT(sql("SELECT attlog_id, session FROM attendance_log WHERE action = 'tempcheck'"), ElementsAre("70/1"));

    store.getCurrentLatestAttendanceDataLocally(1, device.clock->now());
    EXPECT_EQ(dataOf<AttendancePtr>(store, SQLDataEvent::GET_DATA_COMPLETE).value()->tempCheck, "36.5");
}

TEST_F(Logs, LostUploadReplyLeavesOneLogAfterReload)
{
    const AttendanceLogPtr departure = log(1, "mode", "2");
    departure->authWithImage = "/9j/base64";
    const AttendanceLogPtr notSent = log(1, "remarks", "still here");
    // The same reference code with another action: this log must neither be confirmed along with
    // the departure nor be removed for being absent from the list.
    notSent->referenceCode = departure->referenceCode;
    const AttendanceLogPtr arrival = staffLog(4, "mode", "1");
    record({departure, notSent, arrival});

    // The server's copy has a link where the recording had the image itself, so the two must be
    // matched without comparing images.
    departure->authWithImage = "http://server/photo.jpg";
    departure->visualCheckImages = "";
    // The second load meets rows that are confirmed already, and must neither add nor remove one.
    for (int load = 0; load < 2; ++load) {
        store.saveLogDetails({{withServerId(departure, 70)}});
        store.removeLocalLogsNotInLists({{departure}}, TODAY);
        store.saveTeacherLogDetails({{withServerId(arrival, 71)}});
        store.removeLocalTeacherLogsNotInLists({{arrival}}, TODAY);
        EXPECT_THAT(sql("SELECT attlog_id, status FROM attendance_log"), ElementsAre("70/1", "0/0", "71/1"));
    }
}

TEST_F(Logs, DeletingAnArrivalClearsThatPersonsDayAndAnyOtherLogGoesAlone)
{
    const AttendanceLogPtr yesterday = log(1, "mode", "1");
    yesterday->date = YESTERDAY;
    // Row ids follow the order of this list, 1 to 8, and the log saved below becomes 9. Child 1
    // and staff member 1 share a number but must stay apart.
    record({log(1, "mode", "1"), log(1, "tempcheck", "36.5", "08:00:01"), log(1, "mode", "2", "16:00:00"), yesterday,
            log(2, "mode", "1"), staffLog(1, "mode", "1"), staffLog(1, "remarks", "x"), staffLog(2, "mode", "1")});
    store.saveLogDetails({{withServerId(log(2, "remarks", "x"), 70)}});
    const auto ids = [&] { return sql("SELECT id FROM attendance_log").join(""); };

    // logsOf lists today's logs from the latest to the earliest. front() is the departure, row 3,
    // which goes alone; back() is the arrival, row 1, which takes row 2 along but leaves
    // yesterday's row 4.
    remove(logsOf(1).front());
    EXPECT_EQ(ids(), "12456789");
    remove(logsOf(1).back());
    EXPECT_EQ(ids(), "456789");
    // This log is newly made and has no row id, so the arrival is found by person and day. Rows 6
    // and 7 go.
    remove(staffLog(1, "mode", "1"));
    EXPECT_EQ(ids(), "4589");
    remove(withServerId(log(2, "remarks", "x"), 70));
    EXPECT_EQ(ids(), "458");
    remove(log(2, "remarks", "has neither id"));
    EXPECT_EQ(ids(), "458");
}

// As on the server: only an arrival written exactly "1" takes the day along, though the others read as arrivals too.
TEST_F(Logs, OnlyAnArrivalWrittenAsOneClearsTheDay)
{
    int id = 0;
    // The second number counts what is left of the two logs: 0 when the temperature goes along
    // with the arrival, 1 when it stays.
    for (const auto &[value, left] : {std::pair{"1", 0}, {"1.0", 1}, {"01", 1}, {"+1", 1}, {"0x1", 1}, {" 1", 1}}) {
        SCOPED_TRACE(value);
        record({log(++id, "mode", value), log(id, "tempcheck", "36.5", "08:00:01")});
        remove(logsOf(id).back());
        EXPECT_THAT(logsOf(id), SizeIs(left));
    }
}

TEST_F(Logs, DeletingAnEarlyTemperatureMovesTheArrivalToJustBeforeTheOtherOne)
{
    struct Case
    {
        const char *secondAction;
        const char *secondTime;
        int deletedLine;
        const char *arrival;
    };
    int id = 0;
    for (const Case &c : {Case{"tempcheck", "09:30:01", 1, "09:29:59"}, Case{"tempcheck", "09:30:01", 0, "07:59:59"},
                          Case{"tempcheck", "09:40:49", 0, "07:59:59"}, Case{"tempcheck", "09:40:50", 0, "08:00:00"},
                          Case{"remarks", "09:30:01", 1, "08:00:00"}, Case{"remarks", "09:30:01", 0, "08:00:00"}}) {
        SCOPED_TRACE(++id);
        record({log(id, "mode", "1"), log(id, "tempcheck", "36.5", "08:00:01"),
                log(id, c.secondAction, "37", c.secondTime)});
        const AttendanceLogList shown = logsOf(id);
        remove(shown[c.deletedLine], shown);
        const AttendanceLogList left = logsOf(id);
        ASSERT_THAT(left, SizeIs(2));
        EXPECT_EQ(left.back()->datetime, QString("2024-03-05 ") + c.arrival);
        // The time column keeps hours and minutes only, so 09:29:59 is stored there as "09:29".
        EXPECT_EQ(left.back()->time, QString(c.arrival).left(5));
    }
}

TEST_F(Logs, TheLatestTimeOfADayWithoutLogsIsTheCachedInstant)
{
    // This call fixes the cached instant at 08:00, before the clock moves on to 09:00. Yesterday
    // has no logs, so its answer is that instant, with today's date.
    DateTimeManager::getCurrentTime();
    device.advance(1h);
    record({log(1, "mode", "2", "16:00:00"), log(2, "mode", "1")});
    store.getLatestDatetime(TODAY);
    EXPECT_EQ(dataOf<QString>(store, SQLDataEvent::DATA_COMPLETE), "2024-03-05 16:00:00");
    store.getLatestDatetime(YESTERDAY);
    EXPECT_EQ(dataOf<QString>(store, SQLDataEvent::DATA_COMPLETE), "2024-03-05 08:00:00");
}

TEST_F(Logs, ASingleLogIsStoredFoundConfirmedAndFlushed)
{
    store.saveDetails({{child(1, "Amy")}}, TODAY);
    const AttendanceLogPtr arrival = log(1, "mode", "1");
    store.saveLocalLogDetail(*arrival);
    store.saveLocalLogDetail(*log(1, "remarks", "x"));
    EXPECT_THAT(sql("SELECT mode, remark FROM attendance"), ElementsAre("1/x"));

    // getMaxLogId accepts this local type, which has nothing but logData, and puts the highest row
    // id into it: 2 after two logs.
    struct Process
    {
        AttendanceLogPtr logData = std::make_shared<AttendanceLog>();
    };
    store.getMaxLogId(std::make_shared<Process>());
    EXPECT_EQ(dataOf<std::shared_ptr<Process>>(store, SQLDataEvent::DATA_COMPLETE).value()->logData->id, 2);
    // With true, the log updates the row it was recorded in, and the answer is an event type of
    // its own.
    store.saveLocalLogDetail(*withServerId(arrival, 70), true);
    EXPECT_TRUE(answerOf(store).is(SQLDataEvent::UPDATE_LOG_DATA_DONE));
    store.getLogItemInfo(70, true);
    EXPECT_EQ(dataOf<AttendanceLogPtr>(store, SQLDataEvent::DATA_COMPLETE).value()->status, 1);

    store.flushAttendanceDataFromPreviousDates(TODAY);
    EXPECT_THAT(serverIds(), ElementsAre("70", "0"));
    // Refreshing drops the confirmed log and all day rows but spares the pending log, which exists
    // nowhere else yet. Only the last call removes that one too.
    store.flushAttendanceDataToRefresh();
    EXPECT_THAT(serverIds(), ElementsAre("0"));
    EXPECT_THAT(sql("SELECT id FROM attendance"), IsEmpty());
    store.deleteAllLocalAttendanceLog(1, TODAY);
    EXPECT_THAT(serverIds(), IsEmpty());
}

} // namespace
