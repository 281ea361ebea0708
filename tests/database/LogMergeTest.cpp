/*
 * Checks the store's merge of server logs against a plain one that works log by log. Each round
 * makes random recorded and listed logs, hands the same ones to both sides, and compares the two
 * attendance_log tables, row ids included. Rows stay for up to six rounds, so a merge also meets
 * what earlier ones left behind.
 */
#include "StoreFixture.h"
#include "core/Manager.h"
#include "database/Schema.h"
#include "database/tables/LogColumns.h"

#include <random>

namespace {

/// The rules of a merge read plainly, with a statement for each log and step, on a database of its own.
class PlainMerge
{
public:
    PlainMerge()
    {
        db.open(":memory:");
        // Only the first statement of the schema runs, so it has to be the one that creates
        // attendance_log.
        db.run(Schema::cache().front());
    }

    // The order of the steps matters. Confirming a pending row gives it the server's id, by which
    // the insert at the end finds it and adds no second row.
    void merge(const AttendanceLog &log, bool isStaff)
    {
        const SqlValues values = logColumns(log);
        // A staff log that the server lists without its recording teacher belongs to the staff member.
        const QString owner = isStaff ? "child_id = 0 AND (teacher_id = :teacher_id OR ((teacher_id = 0 OR "
                                        ":teacher_id = 0) AND staff_id = :staff_id))"
                                      : "child_id = :child_id";
        // Without this test, a log with an empty code would confirm pending rows whose code is
        // empty as well.
        if (!Manager::isTextEmpty(log.referenceCode)) {
            // A time that the server left out stays as it was recorded.
            db.run(QString("UPDATE attendance_log SET attlog_id = :attlog_id, date = :date, "
                           "time = IIF(:time = '', time, :time), "
                           "datetime = :datetime, status = 1 %1 "
                           "WHERE status = 0 AND referenceCode = :referenceCode AND action = :action AND %2 %3")
                       .arg(isStaff ? "" : ", session = IIF(:session > 0, :session, session)", owner,
                            isStaff ? "AND staff_id = :staff_id" : ""),
                   values);
        }
        // This goes by the server's id alone, whoever owns the row, and comes after the
        // confirmation so that a row confirmed just now gets its images too.
        if (log.logid > 0 && !Manager::isTextEmpty(log.visualCheckImages)) {
            db.run("UPDATE attendance_log SET visualCheckImages = :visualCheckImages "
                   "WHERE status = 1 AND attlog_id = :attlog_id",
                   values);
        }
        QString columns = "attlog_id, child_id, teacher_id, teacherName, remark, date, time, action, referenceCode, "
                          "datetime, visualCheckImages, ";
        columns += isStaff ? "staff_id" : "session, authWith, authWithId, authWithImage";
        // The colon before %2 serves the first column and the replacement serves the rest:
        // "attlog_id, child_id" becomes ":attlog_id, :child_id".
        db.run(QString("INSERT INTO attendance_log (status, %1) SELECT 1, :%2 "
                       "WHERE NOT EXISTS (SELECT 1 FROM attendance_log WHERE attlog_id = :attlog_id AND %3)")
                   .arg(columns, QString(columns).replace(", ", ", :"), owner),
               values);
    }

    void removeOthers(const AttendanceLogList &logs, bool isStaff)
    {
        // Starting with 0 keeps the rows that have no server id yet, and keeps the list valid when
        // there are no logs. Logs 5 and 9 give "0,5,9".
        QString kept = "0";
        for (const AttendanceLogPtr &log : logs)
            kept += ',' + QString::number(log->logid);
        db.run(QString("DELETE FROM attendance_log WHERE date = :date AND child_id %1 0 AND attlog_id NOT IN (%2)")
                   .arg(isStaff ? "=" : ">", kept),
               {{"date", TODAY}});
    }

    SqlSession db;
};

class LogMerging : public StoreFixture
{
protected:
    // Gives 0 to limit - 1, so below(2) is a coin toss and below(4) == 0 holds about one time in
    // four.
    int below(int limit) { return int(random() % limit); }

    // So few different values that logs repeat, and collide in every way.
    AttendanceLogList randomLogs(bool isStaff, bool isFromServer)
    {
        const std::array<Text, 5> texts{std::nullopt, "", "a", "b", "c"};
        AttendanceLogList logs(below(10));
        for (AttendanceLogPtr &entry : logs) {
            entry = log(isStaff ? 0 : 1 + below(2), below(2) ? "mode" : "visualcheck", QString::number(below(100)),
                        below(2) ? "08:00:00" : "14:00:00");
            // Server ids run from 0 to 13, so they repeat between logs and rounds, and 0 meets the
            // rows not yet confirmed.
            entry->logid = isFromServer ? below(14) : 0;
            entry->staffId = isStaff ? 1 + below(2) : 0;
            entry->teacherId = below(3);
            if (isFromServer && below(4) == 0)
                entry->time = "";
            if (isFromServer && below(4) == 0)
                entry->session = 0;
            entry->date = below(4) ? TODAY : YESTERDAY;
            entry->referenceCode = texts[below(5)];
            entry->visualCheckImages = texts[below(5)];
            entry->authWith = texts[below(5)];
        }
        return logs;
    }

    void recordAndLoad(bool isStaff)
    {
        const AttendanceLogList recorded = randomLogs(isStaff, false);
        store.saveMultipleLocalLogDetail(recorded, Attendance(), {});
        // The recorded logs go into the plain table as they are, since only the merge that follows
        // is under comparison.
        for (const SqlValues &row : logColumns(recorded))
            plain.db.insert("attendance_log", row);

        const AttendanceLogList listed = randomLogs(isStaff, true);
        isStaff ? store.saveTeacherLogDetails(listed) : store.saveLogDetails(listed);
        for (const AttendanceLogPtr &entry : listed)
            plain.merge(*entry, isStaff);

        if (below(2)) {
            isStaff ? store.removeLocalTeacherLogsNotInLists(listed, TODAY)
                    : store.removeLocalLogsNotInLists(listed, TODAY);
            plain.removeOthers(listed, isStaff);
        }
    }

    // The fixed seed repeats the same rounds on every run, so the round number in a failure can be
    // reached again.
    std::mt19937 random{2024};
    PlainMerge plain;
};

TEST_F(LogMerging, GivesTheSameRowsAsMergingLogByLog)
{
    const QString allRows = "SELECT * FROM attendance_log ORDER BY id";
    sql("PRAGMA synchronous = OFF");
    for (int round = 1; round <= 300; ++round) {
        recordAndLoad(below(2));
        SqlRows rows;
        // The rows are compared as values and not through sql(), which joins them into text where
        // the number 1 and the string "1" look alike.
        const Subscription answer =
            DBConnection::conn()->read({allRows, {}}, [&](const SqlResult &result) { rows = result.rows; });
        device.settle();
        ASSERT_TRUE(rows == plain.db.run(allRows)) << "in round " << round;
        if (round % 6 == 0) {
            sql("DELETE FROM attendance_log");
            plain.db.run("DELETE FROM attendance_log");
        }
    }
}

} // namespace
