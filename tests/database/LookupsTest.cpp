#include "database/tables/Lookups.h"
#include "StoreFixture.h"
#include "database/LoginDBConnection.h"
#include "database/tables/LogColumns.h"
#include "database/tables/LogWrites.h"
#include "models/vo/AttendanceModeType.h"

using namespace testing;

namespace {

/// The store as the app starts it on a file that holds many days, with the lookups filled after the opening.
class StoreLookups : public StoreFixture
{
protected:
    /// Writes straight to the file, while the store leaves it alone.
    void fillFile(const std::function<void(SqlSession &)> &write)
    {
        databases.reset();
        SqlSession file;
        file.open(cachePath());
        file.run("BEGIN");
        write(file);
        file.run("COMMIT");
    }

    static AttendanceLogPtr confirmed(int childId, int serverId, const QString &time)
    {
        AttendanceLogPtr entry = log(childId, "mode", "1", time);
        entry->status = 1;
        entry->logid = serverId;
        return entry;
    }

    /// How far the fill of the logs' lookups has come, and whether it is complete, as a write sees it.
    static Subscription askFill(QString &seen)
    {
        return DBConnection::conn()->write(
            [](SqlSession &db) -> SqlRows {
                return db.run("SELECT upto || '/' || stop || '/' || EXISTS (SELECT 1 FROM temp.sqlite_master WHERE "
                              "name = 'lookups_complete') AS fill FROM temp.lookup_fill WHERE tab = 'attendance_log'");
            },
            [&seen](const SqlResult &result) {
                seen = result.rows.empty() ? result.error.value_or("none") : result.rows[0]["fill"].toString();
            });
    }

    QString fillOfLogs()
    {
        QString seen;
        const Subscription answer = askFill(seen);
        device.settle();
        return seen;
    }

    int count(const QString &statement) { return sql(statement).value(0).toInt(); }

    /// Runs the check through the complete lookups, and then the long way, once they are dropped.
    void throughTheLookupsAndTheLongWay(const std::function<void()> &check)
    {
        for (const char *way : {"through the lookups", "the long way"}) {
            SCOPED_TRACE(way);
            check();
            const Subscription dropped = DBConnection::conn()->write([](SqlSession &db) { Lookups::drop(db); });
            device.settle();
        }
    }

    /// The day's children, and its staff, with their pending counts.
    std::optional<AttendanceList> allChildren()
    {
        store.getAllAttendanceRecords(TODAY, true);
        return dataOf<AttendanceList>(store, SQLDataEvent::GET_DETAILS_COMPLETE);
    }
    std::optional<AttendanceList> allStaff()
    {
        store.getStaffAttendance(TODAY, true);
        return dataOf<AttendanceList>(store, SQLDataEvent::GET_DETAILS_COMPLETE);
    }
};

TEST_F(StoreLookups, KeepEveryLogOfADayWhoseDateAListLoadSetsWhileTheyFill)
{
    constexpr int OTHERS = 32768;
    const AttendanceLogPtr pending = log(7, "tempcheck", "36.5", "07:59:00");
    pending->date = YESTERDAY;
    pending->referenceCode = "tablet_1";
    AttendanceLogList today;
    for (int n = 0; n < 99; ++n)
        today.push_back(confirmed(7, 1000 + n, QString("08:%1:00").arg(n * 60 / 99, 2, 10, QChar('0'))));
    fillFile([&](SqlSession &file) {
        file.run(QString("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                         "INSERT INTO attendance_log (attlog_id, child_id, staff_id, teacher_id, action, remark, "
                         "status, date, datetime) SELECT 100000 + i, 100 + i % 50, 0, 9, 'mode', '1', 1, "
                         "'01 March 2024', '2024-03-01 08:00:00' FROM n")
                     .arg(OTHERS));
        file.insert("attendance_log", logColumns(*pending));
        for (const AttendanceLogPtr &entry : today)
            file.insert("attendance_log", logColumns(*entry));
        file.insert("attendance", {{"child_id", 7}, {"childName", "Seven"}, {"date", TODAY}, {"mode", -1}});
    });

    // The server's copy of the pending log is of today. The day's first list load takes its turn after the fill's
    // first two steps.
    const AttendanceLogPtr copy = log(7, "tempcheck", "36.5", "07:59:00");
    copy->referenceCode = "tablet_1";
    copy->status = 1;
    copy->logid = 999;
    AttendanceLogList listed = today;
    listed.push_back(copy);
    databases.emplace();
    LoginDBConnection::connect();
    DBConnection::connect();
    QString fillAtLoad;
    std::optional<SqlResult> committed;
    Subscription probe;
    Subscription load = DBConnection::conn()->begin([&](const SqlResult &begun) {
        ASSERT_EQ(begun.error, std::nullopt);
        probe = askFill(fillAtLoad);
        store.saveLogDetails(listed);
        store.removeLocalLogsNotInLists(listed, TODAY);
        load = DBConnection::conn()->commit([&](const SqlResult &result) { committed = result; });
    });
    device.settle();
    ASSERT_TRUE(committed);
    EXPECT_EQ(committed->error, std::nullopt);
    EXPECT_EQ(fillAtLoad, QString("%1/%2/0").arg(2 * 16384).arg(OTHERS + 100));
    EXPECT_TRUE(fillOfLogs().endsWith("/1"));

    EXPECT_THAT(logsOf(7), SizeIs(100));
    store.getLatestDatetime(TODAY);
    EXPECT_EQ(dataOf<QString>(store, SQLDataEvent::DATA_COMPLETE), "2024-03-05 08:59:00");
    EXPECT_EQ(readChild(7)->mode, 1);
    store.removeLocalLogsNotInLists(AttendanceLogList(), TODAY);
    EXPECT_EQ(count("SELECT COUNT(*) FROM attendance_log WHERE date = '05 March 2024'"), 0);
}

TEST_F(StoreLookups, AnEmptyListRemovesADayRowOfNobodyAsWell)
{
    fillFile([](SqlSession &file) { file.insert("attendance", {{"childName", "Nobody"}, {"date", TODAY}}); });
    ASSERT_EQ(start(), std::nullopt);
    ASSERT_TRUE(fillOfLogs().endsWith("/1"));
    store.removeAttendanceNotInLists(AttendanceList(), TODAY);
    EXPECT_EQ(count("SELECT COUNT(*) FROM attendance"), 0);
}

TEST_F(StoreLookups, ReadNoLogsForADayRowWhoseChildIsNoWholeNumber)
{
    // The staff's logs are those of child 0; a child id that is no whole number matches no log, and a long one its
    // own.
    const std::pair<QString, int> cases[]{
        {"'x7'", AttendanceModeType::NOT_MARK},
        {"7.5", AttendanceModeType::NOT_MARK},
        {"5000000000", AttendanceModeType::GONE_HOME},
        {"7.0", AttendanceModeType::PRESENT},
    };
    for (const auto &[childId, mode] : cases) {
        SCOPED_TRACE(childId.toStdString());
        fillFile([&](SqlSession &file) {
            file.run("DELETE FROM attendance");
            file.run("DELETE FROM attendance_log");
            file.insert("attendance_log", logColumns(*log(0, "mode", "1")));
            file.insert("attendance_log", logColumns(*log(7, "mode", "1")));
            AttendanceLogPtr longId = log(1, "mode", "2");
            file.insert("attendance_log", logColumns(*longId));
            file.run("UPDATE attendance_log SET child_id = 5000000000 WHERE child_id = 1");
            file.run(
                QString("INSERT INTO attendance (child_id, childName, date) VALUES (%1, 'Odd', :date)").arg(childId),
                {{"date", TODAY}});
        });
        ASSERT_EQ(start(), std::nullopt);
        ASSERT_TRUE(fillOfLogs().endsWith("/1"));
        throughTheLookupsAndTheLongWay([&, mode = mode] {
            const std::optional<AttendanceList> read = allChildren();
            ASSERT_THAT(read, Optional(SizeIs(1)));
            EXPECT_EQ(read->front()->mode, mode);
        });
    }
}

TEST_F(StoreLookups, CountNoPendingLogsForAStaffRowWhoseIdIsNoWholeNumber)
{
    // A pending log of staff member 0, which no id that is not a whole number equals.
    fillFile([](SqlSession &file) {
        file.insert("attendance_log", logColumns(*log(0, "tempcheck", "36.5")));
        file.run("UPDATE attendance_log SET staff_id = 0");
        file.run("INSERT INTO attendance_teacher (teacher_id, name, date) VALUES ('x0', 'Odd', :date)",
                 {{"date", TODAY}});
    });
    ASSERT_EQ(start(), std::nullopt);
    const std::optional<AttendanceList> read = allStaff();
    ASSERT_THAT(read, Optional(SizeIs(1)));
    EXPECT_EQ(read->front()->pendingLogCount, 0);
}

TEST_F(StoreLookups, CountNoLogForAPersonWhoseIdIsNoWholeNumber)
{
    // Beside the rows of 7 and 8, a pending arrival of 7.5, which neither of them is, nor any other person.
    fillFile([](SqlSession &file) {
        for (const int person : {7, 8}) {
            file.run("INSERT INTO attendance (child_id, childName, date) VALUES (:id, 'Child', :date)",
                     {{"id", person}, {"date", TODAY}});
            file.run("INSERT INTO attendance_teacher (teacher_id, name, date) VALUES (:id, 'Staff', :date)",
                     {{"id", person}, {"date", TODAY}});
        }
        file.insert("attendance_log", logColumns(*log(7, "mode", "1")));
        file.run("UPDATE attendance_log SET child_id = 7.5");
        file.insert("attendance_log", logColumns(*log(0, "mode", "1")));
        file.run("UPDATE attendance_log SET staff_id = 7.5 WHERE child_id = 0");
    });
    ASSERT_EQ(start(), std::nullopt);
    ASSERT_TRUE(fillOfLogs().endsWith("/1"));
    throughTheLookupsAndTheLongWay([&] {
        // Both read as 8, who has no logs.
        for (const std::optional<AttendanceList> &people : {allChildren(), allStaff()}) {
            ASSERT_THAT(people, Optional(SizeIs(2)));
            EXPECT_EQ(people->front()->mode, people->back()->mode);
            EXPECT_EQ(people->front()->pendingLogCount, 0);
            EXPECT_EQ(people->back()->pendingLogCount, 0);
        }
    });
}

/// Holds the lookups' room at its size.
Subscription holdRoom()
{
    return DBConnection::conn()->write([](SqlSession &db) {
        db.run("PRAGMA temp.max_page_count = "
               + db.run("PRAGMA temp.page_count")[0]["page_count"].toVariant().toString());
    });
}

TEST_F(StoreLookups, RefuseNoRecordingWhenTheirRoomCannotGrow)
{
    constexpr int RECORDINGS = 400;
    store.saveDetails(AttendanceList{child(1, "Amy"), child(2, "Ben")}, TODAY);
    ASSERT_TRUE(fillOfLogs().endsWith("/1"));
    const Subscription held = holdRoom();
    std::map<int, int> answers;
    const Subscription completed = store.on(SQLDataEvent::DATA_COMPLETE, [&] { ++answers[0]; });
    const Subscription failed = store.on(SQLDataEvent::DATA_FAILED, [&] { ++answers[1]; });
    for (int n = 0; n < RECORDINGS; ++n) {
        store.saveMultipleLocalLogDetail({log(1 + n % 2, "tempcheck", "36.5"), log(1 + n % 2, "remarks", "r")},
                                         *child(1 + n % 2, "Amy"), {{DayRowField::TempCheck, "36.5"}});
    }
    device.settle();
    EXPECT_EQ(answers[0], RECORDINGS);
    EXPECT_EQ(answers[1], 0);
    EXPECT_EQ(logsOf(1).size(), size_t(RECORDINGS));
    EXPECT_EQ(count("SELECT COUNT(*) FROM attendance_log WHERE status = 0"), 2 * RECORDINGS);
    // From then on, the reads take the long way, and the writes pay nothing for the lookups.
    EXPECT_THAT(sql("SELECT name FROM temp.sqlite_master"), IsEmpty());
}

/// Holds the lookups' room at its size, with the pages of the day rows' spans full to the brim, so that a new span
/// needs a page that it cannot have. The spans that fill them lead nowhere.
void fillRoomOfSpans(TestDevice &device)
{
    const auto fill = [](SqlSession &db) {
        const auto held = db.holdOffRoomMaker();
        db.run("PRAGMA temp.max_page_count = "
               + db.run("PRAGMA temp.page_count")[0]["page_count"].toVariant().toString());
        int spans = 0;
        for (const int length : {200, 60, 20, 8, 1}) {
            try {
                for (;;) {
                    db.run("INSERT INTO temp.attendance_dates (date, first, last) VALUES (:date, 0, 0)",
                           {{"date", QString::number(++spans).leftJustified(length, 'x')}});
                }
            } catch (const SqlError &) {
                // That page is full.
            }
        }
    };
    const Subscription filled = DBConnection::conn()->read(fill, [](const SqlResult &) {});
    device.settle();
}

// SQLite undoes the whole transaction when a span finds no room, and the write runs again without the lookups.
TEST_F(StoreLookups, StoreTheDayRowsOfAnOfflineStartOrAListLoadWhenTheirSpanFindsNoRoom)
{
    store.saveDetails(AttendanceList{child(1, "Amy"), child(2, "Ben")}, YESTERDAY);
    ASSERT_TRUE(fillOfLogs().endsWith("/1"));
    fillRoomOfSpans(device);
    store.setDefaultChildDataFromPreviousAttendance(TODAY);
    EXPECT_THAT(dataOf<AttendanceList>(store, SQLDataEvent::GET_DETAILS_COMPLETE), Optional(SizeIs(2)));
    EXPECT_EQ(count(QString("SELECT COUNT(*) FROM attendance WHERE date = '%1'").arg(TODAY)), 2);

    ASSERT_EQ(start(), std::nullopt);
    ASSERT_TRUE(fillOfLogs().endsWith("/1"));
    fillRoomOfSpans(device);
    std::optional<SqlResult> committed;
    Subscription load = DBConnection::conn()->begin([&](const SqlResult &) {
        store.saveDetails(AttendanceList{child(1, "Amy"), child(2, "Ben"), child(3, "Cai")}, "06 March 2024");
        load = DBConnection::conn()->commit([&](const SqlResult &result) { committed = result; });
    });
    device.settle();
    ASSERT_TRUE(committed);
    EXPECT_EQ(committed->error, std::nullopt);
    EXPECT_EQ(count("SELECT COUNT(*) FROM attendance WHERE date = '06 March 2024'"), 3);
}

TEST_F(StoreLookups, StoreAListLoadWholeWhenTheirRoomCannotGrow)
{
    AttendanceLogList recorded;
    for (int n = 0; n < 300; ++n)
        recorded.push_back(log(1 + n % 30, "tempcheck", "36.5"));
    store.saveMultipleLocalLogDetail(recorded, *child(1, "Amy"), {});
    ASSERT_TRUE(answerOf(store).is(SQLDataEvent::DATA_COMPLETE));
    ASSERT_TRUE(fillOfLogs().endsWith("/1"));
    const Subscription held = holdRoom();

    // The server's copies of the recorded logs, under tomorrow's date, and the day rows of thirty children.
    AttendanceLogList listed;
    AttendanceList children;
    for (int n = 0; n < 300; ++n) {
        AttendanceLogPtr copy = log(1 + n % 30, "tempcheck", "36.5");
        copy->referenceCode = recorded[n]->referenceCode;
        copy->date = "06 March 2024";
        copy->status = 1;
        copy->logid = 500 + n;
        listed.push_back(copy);
    }
    for (int n = 1; n <= 30; ++n)
        children.push_back(child(n, QString("Child %1").arg(n)));
    std::optional<SqlResult> committed;
    Subscription load = DBConnection::conn()->begin([&](const SqlResult &begun) {
        ASSERT_EQ(begun.error, std::nullopt);
        store.saveLogDetails(listed);
        store.saveDetails(children, "06 March 2024");
        load = DBConnection::conn()->commit([&](const SqlResult &result) { committed = result; });
    });
    device.settle();
    ASSERT_TRUE(committed);
    EXPECT_EQ(committed->error, std::nullopt);
    EXPECT_EQ(count("SELECT COUNT(*) FROM attendance_log WHERE status = 1 AND date = '06 March 2024'"), 300);
    EXPECT_EQ(count("SELECT COUNT(*) FROM attendance WHERE date = '06 March 2024'"), 30);
}

/// A connection of the test's own to the file, which the store leaves alone, holding a log of today, with its
/// lookups filled up to their last step: the one that marks them complete.
class OwnLookups : public StoreLookups
{
protected:
    void SetUp() override
    {
        fillFile([](SqlSession &file) { file.insert("attendance_log", logColumns(*log(7, "mode", "1"))); });
        db.open(cachePath());
        db.setRoomMaker(Lookups::giveWay);
        db.run("BEGIN");
        Lookups::begin(db);
        while (!db.run("SELECT 1 FROM temp.lookup_fill WHERE upto < stop").empty())
            Lookups::fillStep(db, 1 << 14);
    }

    void holdRoom()
    {
        db.run("PRAGMA temp.max_page_count = "
               + db.run("PRAGMA temp.page_count")[0]["page_count"].toVariant().toString());
    }

    /// The logs of today, through the lookups when they are complete.
    qint64 logsOfToday()
    {
        return db
            .run("SELECT COUNT(*) AS n FROM main.attendance_log WHERE date = :date"
                     + Lookups::narrowTo(db, {Lookups::onDate("attendance_log")}),
                 {{"date", TODAY}})[0]["n"]
            .toInteger();
    }

    SqlSession db;
};

TEST_F(OwnLookups, AreNotMarkedCompleteWhenTheirLastStepRunsOutOfRoom)
{
    holdRoom();
    EXPECT_TRUE(Lookups::advance(db, 1 << 14, false));
    db.run("COMMIT");
    qint64 logs = 0;
    EXPECT_NO_THROW(logs = logsOfToday());
    EXPECT_EQ(logs, 1);
    EXPECT_NO_THROW(db.insert("attendance_log", logColumns(*log(8, "mode", "1"))));
}

TEST_F(OwnLookups, StayWholeWhenTheirDropFails)
{
    ASSERT_TRUE(Lookups::advance(db, 1 << 14, false));
    db.run("COMMIT");
    ASSERT_TRUE(Lookups::isComplete(db));
    // No table can go while a statement reads.
    EXPECT_ANY_THROW(db.each("SELECT 1 FROM main.attendance_log", {}, [&](const SqlCursor &) { Lookups::drop(db); }));
    db.insert("attendance_log", logColumns(*log(8, "mode", "1")));
    EXPECT_EQ(logsOfToday(), 2);
}

TEST_F(StoreLookups, StayDroppedUntilTheFileOpensAgain)
{
    fillFile([](SqlSession &file) {
        file.run(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40000) "
            "INSERT INTO attendance_log (attlog_id, child_id, status, date) SELECT i, 1, 1, '01 March 2024' FROM n");
    });
    databases.emplace();
    LoginDBConnection::connect();
    DBConnection::connect();
    // Between two steps of the fill, the logs of many days go in, for which the lookups' room cannot grow.
    AttendanceLogList recorded;
    for (int n = 0; n < 3000; ++n) {
        recorded.push_back(log(2, "tempcheck", "36.5"));
        recorded.back()->date = QString("day %1").arg(n);
    }
    Subscription held;
    Subscription recording;
    Subscription lifted;
    std::optional<SqlResult> committed;
    Subscription load = DBConnection::conn()->begin([&](const SqlResult &) {
        held = holdRoom();
        recording = DBConnection::conn()->write(LogWrites::record(recorded, *child(2, "Ben"), {}));
        lifted = DBConnection::conn()->write([](SqlSession &db) { db.run("PRAGMA temp.max_page_count = 100000"); });
        load = DBConnection::conn()->commit([&](const SqlResult &result) { committed = result; });
    });
    device.settle();
    ASSERT_TRUE(committed);
    EXPECT_EQ(committed->error, std::nullopt);
    EXPECT_EQ(count("SELECT COUNT(*) FROM attendance_log"), 43000);
    // The room is there again, but the fill does not begin anew.
    EXPECT_THAT(sql("SELECT name FROM temp.sqlite_master"), IsEmpty());
    ASSERT_EQ(start(), std::nullopt);
    EXPECT_TRUE(fillOfLogs().endsWith("/1"));
}

} // namespace
