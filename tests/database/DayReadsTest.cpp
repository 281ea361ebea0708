#include "database/tables/DayReads.h"
#include "StoreFixture.h"
#include "core/Manager.h"
#include "database/Schema.h"

#include <random>

namespace {

// The day's state read plainly, with a subquery on the logs for each value of each row.
constexpr auto LOGS_OF_CHILD = "FROM attendance_log l WHERE l.child_id = a.child_id AND l.date = a.date";
constexpr auto LOGS_OF_STAFF = "FROM attendance_log l WHERE l.child_id = 0 AND l.staff_id = a.teacher_id "
                               "AND l.date = a.date";

// A mode log whose value is no whole number records no mode.
constexpr auto RECORDS_MODE = "AND CAST(CAST(l.remark AS INTEGER) AS TEXT) = l.remark";

QString latest(const char *logs, const char *action, const char *order, const char *session = "")
{
    return QString("(SELECT remark %1 AND l.action = '%2' %3 ORDER BY %4 LIMIT 1)").arg(logs, action, session, order);
}

QString pendingCount(const char *person)
{
    return QString("(SELECT COUNT(*) FROM attendance_log l WHERE %1 AND l.status = 0 AND l.attlog_id = 0)").arg(person);
}

QString plainChildren()
{
    const QString items = latest(LOGS_OF_CHILD, "visualcheck", "l.datetime DESC, l.id DESC");
    return QString("SELECT id, child_id, classIds, cardNumber, username, childName, img, student_session, date, "
                   "last_updated, remark, is_new, IFNULL(%1, -1) AS mode, IFNULL(%2, 0) AS tempcheck, "
                   "(EXISTS (SELECT 1 %3 AND l.action = 'visualcheck') AND %4 IS NOT NULL) AS visualcheck, "
                   "%4 AS visualCheckItems, %5 AS pendingLogCount "
                   "FROM attendance a WHERE date = :date ORDER BY childName")
        .arg(latest(LOGS_OF_CHILD, "mode", "l.datetime DESC, l.id DESC", RECORDS_MODE),
             latest(LOGS_OF_CHILD, "tempcheck", "l.datetime DESC, l.id DESC"), LOGS_OF_CHILD, items,
             pendingCount("l.child_id = a.child_id"));
}

QString plainLatestState(bool isStaff)
{
    const char *logs = isStaff ? LOGS_OF_STAFF : LOGS_OF_CHILD;
    const char *session = isStaff ? "" : "AND l.session = :session";
    return QString("SELECT %1, img, %2 AS attendance, %3 AS Temperature, %4 AS VisualCheckItems, %5 AS Remark, "
                   "(SELECT MAX(l.datetime) %6) AS lastUpdatedTime, %7 AS pendingLogCount "
                   "FROM %8 a WHERE %9 = :person AND date = :date LIMIT 1")
        .arg(isStaff ? "teacher_id, teacher_id AS teacherId, name AS teacherName"
                     : "child_id, child_id AS childId, childName, classIds, cardNumber, username",
             latest(logs, "mode", "l.id DESC", RECORDS_MODE), latest(logs, "tempcheck", "l.id DESC", session),
             latest(logs, "visualcheck", "l.id DESC", session), latest(logs, "remarks", "l.id DESC", session), logs,
             pendingCount(isStaff ? "l.child_id = 0 AND l.staff_id = a.teacher_id" : "l.child_id = a.child_id"),
             isStaff ? "attendance_teacher" : "attendance", isStaff ? "teacher_id" : "child_id");
}

QString plainStaff()
{
    return QString("SELECT id, teacher_id, name, img, mode, visualcheck, date, visualCheckItems, tempcheck, is_new, "
                   "%1 AS pendingLogCount FROM attendance_teacher a WHERE date = :date ORDER BY name")
        .arg(pendingCount("l.child_id = 0 AND l.staff_id = a.teacher_id"));
}

class DayReading : public StoreFixture
{
protected:
    int below(int limit) { return int(random() % limit); }

    // Few people, times and values, so that logs share them in every way, and some belong to nobody listed.
    void fillRandomly()
    {
        for (const QString &statement : Schema::cache())
            db.run(statement);
        const std::array<Text, 7> values{std::nullopt, "", "1", "2", "0", "36.5", "x"};
        for (int person = 1; person <= 4; ++person) {
            for (const QString &date : {TODAY, YESTERDAY}) {
                if (below(4) == 0)
                    continue;
                // Distinct, so that the order by name is one.
                const QString name = QString("P%1%2").arg(below(3)).arg(person);
                db.insert("attendance", {{"child_id", person}, {"childName", name}, {"date", date}, {"mode", 1}});
                db.insert("attendance_teacher", {{"teacher_id", person}, {"name", name}, {"date", date}});
            }
        }
        for (int n = below(30); n > 0; --n) {
            const char *actions[]{"mode", "tempcheck", "visualcheck", "remarks"};
            db.insert("attendance_log", {{"child_id", below(3) == 0 ? 0 : below(6)},
                                         {"staff_id", below(6)},
                                         {"action", actions[below(4)]},
                                         {"remark", values[below(int(values.size()))]},
                                         {"date", below(4) ? TODAY : YESTERDAY},
                                         {"datetime", QString("2024-03-05 0%1:00:00").arg(below(3))},
                                         {"session", 1 + below(2)},
                                         {"status", below(2)},
                                         {"attlog_id", below(3) ? 0 : 70 + below(5)}});
        }
    }

    SqlRows plain(const QString &statement, int person = 0)
    {
        return db.run(statement, {{"date", TODAY}, {"person", person}, {"session", Manager::getCurrentSession()}});
    }

    std::mt19937 random{2025};
    SqlSession db;
};

TEST_F(DayReading, GivesTheSameStateAsASubqueryForEachValue)
{
    for (int round = 1; round <= 200; ++round) {
        SCOPED_TRACE(round);
        db.close();
        db.open(":memory:");
        fillRandomly();
        if (round == 100)
            device.advance(6h);

        ASSERT_TRUE(DayReads::allChildren(TODAY, true)(db) == plain(plainChildren()));
        for (int person = 1; person <= 4; ++person) {
            ASSERT_TRUE(DayReads::latestState(TODAY, CHILDREN, person)(db) == plain(plainLatestState(false), person));
            ASSERT_TRUE(DayReads::latestState(TODAY, STAFF, person)(db) == plain(plainLatestState(true), person));
        }
        ASSERT_TRUE(DayReads::allStaff(TODAY, true)(db) == plain(plainStaff()));
    }
}

} // namespace
