#include "database/tables/DayReads.h"

#include "core/DateTimeManager.h"
#include "core/LooseValue.h"
#include "core/Manager.h"
#include "database/tables/DayLogs.h"
#include "database/tables/Listed.h"
#include "database/tables/Lookups.h"
#include "models/vo/AttendanceLog.h"
#include "models/vo/AttendanceModeType.h"

namespace {

QString classPattern(int classId)
{
    return "%|" + QString::number(classId) + "|%";
}

SqlUnit withListedIds(const Text &ids, const SqlUnit &unit)
{
    std::vector<SqlValue> listed;
    for (const QString &id : ids.value_or("").split(',', Qt::SkipEmptyParts))
        listed.emplace_back(Loose::integer(id));
    return [listed = std::move(listed), unit](SqlSession &db) {
        setListed(db, listed);
        return unit(db);
    };
}

/// The condition that leads a statement on the people's day rows to those of the date ":date".
QString ofDate(SqlSession &db, People people)
{
    return Lookups::narrowTo(db, {Lookups::onDate(people.isStaff ? "attendance_teacher" : "attendance")});
}

QJsonValue orElse(const QJsonValue &value, const QJsonValue &fallback)
{
    return value.isNull() ? fallback : value;
}

void deriveState(QJsonObject &row, const DayLogs &logs)
{
    const int child = row["child_id"].toInt();
    const QJsonValue items = logs.latestValue(child, AttendanceLog::VISUAL_CHECK);
    row["mode"] = orElse(logs.latestMode(child), AttendanceModeType::NOT_MARK);
    row["tempcheck"] = orElse(logs.latestValue(child, AttendanceLog::TEMP_CHECK), 0);
    row["visualcheck"] = items.isNull() ? 0 : 1;
    row["visualCheckItems"] = items;
}

/// The clauses follow the test of the date.
SqlUnit derivedChildren(const QString &date, const QString &clauses, SqlValues values, bool withPendingCount = false)
{
    values["date"] = date;
    return [date, clauses, values = std::move(values), withPendingCount](SqlSession &db) {
        SqlRows rows =
            db.run("SELECT * FROM main.attendance WHERE date = :date" + ofDate(db, CHILDREN) + ' ' + clauses, values);
        const DayLogs logs(db, rows, {.people = CHILDREN, .date = date, .countsPending = withPendingCount});
        for (QJsonObject &row : rows) {
            deriveState(row, logs);
            if (withPendingCount)
                row["pendingLogCount"] = logs.pendingCount(row["child_id"].toInt());
        }
        return rows;
    };
}

} // namespace

SqlUnit DayReads::childrenOfClass(const QString &date, int classId, const Text &onlyIds, bool withPendingCount)
{
    const QString idTest = onlyIds ? "AND child_id IN temp.listed" : "";
    const SqlUnit read = derivedChildren(date, "AND classIds LIKE :class " + idTest + " ORDER BY childName",
                                         {{"class", classPattern(classId)}}, withPendingCount);
    return onlyIds ? withListedIds(onlyIds, read) : read;
}

SqlUnit DayReads::allChildren(const QString &date, bool withPendingCount)
{
    return derivedChildren(date, "ORDER BY childName", {}, withPendingCount);
}

SqlUnit DayReads::recentChildren(const QString &date, int limit)
{
    return derivedChildren(date, "AND last_updated <> :never ORDER BY last_updated DESC LIMIT :limit",
                           {{"never", DateTimeManager::EMPTY_DATE_TIME}, {"limit", limit}});
}

SqlUnit DayReads::childWhere(const QString &date, const char *column, const SqlValue &value)
{
    return derivedChildren(date, QString("AND %1 = :value LIMIT 1").arg(column), {{"value", value}});
}

SqlUnit DayReads::allStaff(const QString &date, bool withPendingCount)
{
    return [date, withPendingCount](SqlSession &db) {
        SqlRows rows = db.run(QString(R"(
            SELECT id, teacher_id, name, img, mode, visualcheck, date, visualCheckItems, tempcheck, is_new
            FROM main.attendance_teacher WHERE date = :date %1 ORDER BY name)")
                                  .arg(ofDate(db, STAFF)),
                              {{"date", date}});
        if (withPendingCount) {
            const DayLogs logs(db, rows, {.people = STAFF, .countsPending = true});
            for (QJsonObject &row : rows)
                row["pendingLogCount"] = logs.pendingCount(row["teacher_id"].toInt());
        }
        return rows;
    };
}

SqlUnit DayReads::staffMember(const QString &date, int staffId)
{
    return [date, staffId](SqlSession &db) {
        return db.run("SELECT * FROM main.attendance_teacher WHERE teacher_id = :person AND date = :date"
                          + ofDate(db, STAFF) + " LIMIT 1",
                      {{"person", staffId}, {"date", date}});
    };
}

SqlUnit DayReads::nextChild(const QString &date, int classId, const Text &exceptIds)
{
    const SqlValues values{{"date", date}, {"class", classPattern(classId)}};
    return withListedIds(exceptIds, [values](SqlSession &db) {
        return db.run(QString(R"(
            SELECT id, child_id, classIds, childName, img, mode, tempcheck, student_session, date, last_updated,
                   remark, visualCheckItems, visualcheck, is_new
            FROM main.attendance
            WHERE date = :date %1 AND classIds LIKE :class AND mode IN (-1, 1) AND child_id NOT IN temp.listed
            ORDER BY childName LIMIT 1)")
                          .arg(ofDate(db, CHILDREN)),
                      values);
    });
}

SqlUnit DayReads::unmarkedCount(const QString &date, int classId)
{
    const SqlValues values{{"date", date}, {"class", classPattern(classId)}};
    return [values](SqlSession &db) {
        return db.run("SELECT COUNT(*) AS count FROM main.attendance WHERE date = :date" + ofDate(db, CHILDREN)
                          + " AND classIds LIKE :class AND mode = -1",
                      values);
    };
}

SqlUnit DayReads::latestState(const QString &date, People people, int person)
{
    const char *identity = people.isStaff ? "teacher_id AS teacherId, name AS teacherName"
                                          : "child_id AS childId, childName, classIds, cardNumber, username";
    const QString select = QString("SELECT %1, img, %2 FROM %3 WHERE %1 = :person AND date = :date %4 LIMIT 1")
                               .arg(people.dayColumn, identity, people.dayTable);
    const auto session = people.isStaff ? std::nullopt : std::optional(Manager::getCurrentSession());

    return [=](SqlSession &db) {
        SqlRows rows = db.run(select.arg(ofDate(db, people)), {{"person", person}, {"date", date}});
        const DayLogs logs(db, rows, {people, date, true, DayLogs::Latest::Stored});
        for (QJsonObject &row : rows) {
            row["attendance"] = logs.latestMode(person);
            row["Temperature"] = logs.latestValue(person, AttendanceLog::TEMP_CHECK, session);
            row["VisualCheckItems"] = logs.latestValue(person, AttendanceLog::VISUAL_CHECK, session);
            row["Remark"] = logs.latestValue(person, AttendanceLog::REMARKS, session);
            row["lastUpdatedTime"] = logs.lastChange(person);
            row["pendingLogCount"] = logs.pendingCount(person);
        }
        return rows;
    };
}
