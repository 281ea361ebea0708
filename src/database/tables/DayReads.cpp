/*
 * Reads the day rows of children and staff, with what their logs add. The child lists go through
 * derivedChildren, which reads the rows first, then the logs of those children in one pass, and
 * builds Attendance objects from both. The staff reads, nextChild and unmarkedCount take mode and
 * checks from the day row itself, and latestState adds the logs' values to a single row. The units
 * run later, on the session they are given, so the lookups are asked only then.
 */
#include "database/tables/DayReads.h"

#include "core/DateTimeManager.h"
#include "core/LooseValue.h"
#include "core/Manager.h"
#include "database/tables/DayLogs.h"
#include "database/tables/Listed.h"
#include "database/tables/Lookups.h"
#include "models/vo/Attendance.h"
#include "models/vo/AttendanceLog.h"
#include "models/vo/AttendanceModeType.h"

#include <QSet>

#include <array>

namespace {

QString classPattern(int classId)
{
    // The ids stand between bars, so the bars are part of the pattern: class 5 gives "%|5|%",
    // which finds "|5|12|" but not "|15|".
    return "%|" + QString::number(classId) + "|%";
}

/// The work, a unit or a making, after the ids of the comma-separated list are listed.
template <class Work>
auto withListedIds(const Text &ids, Work work)
{
    std::vector<SqlValue> listed;
    // Empty parts are skipped: "3,,7" lists 3 and 7, and no ids at all give an empty list.
    for (const QString &id : ids.value_or("").split(',', Qt::SkipEmptyParts))
        listed.emplace_back(Loose::integer(id));
    return [listed = std::move(listed), work = std::move(work)](SqlSession &db) {
        // The list is set in the same unit as the read that uses it, because temp.listed is
        // shared: another unit may have left its own ids there.
        setListed(db, listed);
        return work(db);
    };
}

/// The condition that leads a statement on the people's day rows to those of the date ":date".
QString ofDate(SqlSession &db, People people)
{
    // The result is put straight after a date test in the statements below. It depends on the
    // session's lookups, so it has to be made inside the unit.
    return Lookups::narrowTo(db, {Lookups::onDate(people.isStaff ? "attendance_teacher" : "attendance")});
}

QJsonValue orElse(const QJsonValue &value, const QJsonValue &fallback)
{
    // Only null is replaced; a stored 0 or an empty text stays.
    return value.isNull() ? fallback : value;
}

/// A child row's own columns; the others are derived from its logs.
constexpr QLatin1StringView OWN_COLUMNS[]{
    QLatin1StringView("id"),        QLatin1StringView("child_id"),     QLatin1StringView("classIds"),
    QLatin1StringView("childName"), QLatin1StringView("img"),          QLatin1StringView("student_session"),
    QLatin1StringView("date"),      QLatin1StringView("last_updated"), QLatin1StringView("remark"),
    QLatin1StringView("is_new"),    QLatin1StringView("cardNumber"),   QLatin1StringView("username")};
// The place of child_id in OWN_COLUMNS. It must follow any change of that order, as must the id at
// place 0, by which derivedChildren tells rows apart.
constexpr int CHILD_ID_COLUMN = 1;

using OwnColumns = std::array<QJsonValue, std::size(OWN_COLUMNS)>;

/// A read of all rows that pass the clauses goes through the lookups in one pass and may find a row twice; one that
/// takes only some of them is led by the lookups to each row once. Children of one name come in the order in which
/// they were stored, either way.
QString selectOwnColumns(SqlSession &db, bool isWhole)
{
    QStringList names;
    for (const QLatin1StringView name : OWN_COLUMNS)
        names.append("x." + name);
    // The spans lead to ranges of ids, and CROSS JOIN makes SQLite go through them first. A range
    // may also hold rows of other dates: if a span runs from 10 to 14 and row 12 is of another
    // day, the test of x.date drops it.
    if (isWhole && Lookups::isComplete(db)) {
        return "SELECT " + names.join(", ") + " FROM " + Lookups::spansOf("attendance")
               + " CROSS JOIN main.attendance x ON x.id BETWEEN s.first AND s.last WHERE s.date = :date AND x.date = "
                 ":date";
    }
    return "SELECT " + names.join(", ") + " FROM main.attendance x WHERE date = :date" + ofDate(db, CHILDREN);
}

/// The columns of a child row that its logs give.
using DerivedColumns = std::array<std::pair<QLatin1StringView, QJsonValue>, 5>;

DerivedColumns derivedColumns(qint64 child, const DayLogs &logs, bool withPendingCount)
{
    // No session is given, so the latest check of the whole day counts. Without logs the child has
    // the mode NOT_MARK, temperature 0, visualcheck 0 and no items.
    const QJsonValue items = logs.latestValue(child, AttendanceLog::VISUAL_CHECK);
    return {{
        {QLatin1StringView("mode"), orElse(logs.latestMode(child), AttendanceModeType::NOT_MARK)},
        {QLatin1StringView("tempcheck"), orElse(logs.latestValue(child, AttendanceLog::TEMP_CHECK), 0)},
        {QLatin1StringView("visualcheck"), items.isNull() ? 0 : 1},
        {QLatin1StringView("visualCheckItems"), items},
        {QLatin1StringView("pendingLogCount"),
         withPendingCount ? QJsonValue(logs.pendingCount(child)) : QJsonValue::Undefined},
    }};
}

/// A derived column comes before an own column of that name.
QJsonValue columnOf(QLatin1StringView name, const DerivedColumns &derived, const OwnColumns &own)
{
    for (const auto &[column, value] : derived) {
        if (name == column)
            return value;
    }
    for (size_t n = 0; n < own.size(); ++n) {
        if (name == OWN_COLUMNS[n])
            return own[n];
    }
    // A name that neither source knows is undefined, just like a pending count that was not asked
    // for.
    return QJsonValue::Undefined;
}

/// The clauses follow the test of the date. The day rows are read first, and then the logs of their children.
DayReads::Making derivedChildren(const QString &date, const QString &clauses, SqlValues values,
                                 bool withPendingCount = false, bool isOne = false)
{
    values["date"] = date;
    // A row found twice is dropped only after SQLite has applied the limit. With LIMIT 10 a double
    // would take two of the ten places and leave nine children, so limited reads must find each
    // row once.
    const bool isWhole = !clauses.contains("LIMIT");
    return [date, clauses, values = std::move(values), withPendingCount, isOne, isWhole](SqlSession &db) -> std::any {
        std::vector<OwnColumns> rows;
        QSet<qint64> seen;
        db.each(selectOwnColumns(db, isWhole) + ' ' + clauses, values, [&](const SqlCursor &row) {
            // Keeps the first of a row's finds, which preserves the order of the statement.
            if (const qint64 id = row.integer(0); !seen.contains(id))
                seen.insert(id);
            else
                return;
            OwnColumns &own = rows.emplace_back();
            for (size_t n = 0; n < own.size(); ++n)
                own[n] = row.value(int(n));
        });
        // An empty answer stands for no children, and front() below relies on at least one.
        if (rows.empty())
            return {};
        // A row of nobody, or of an id that is not a whole number, which a file may hold, has no logs, as no log's
        // child equals it.
        const auto range = DayLogs::rangeOf(rows, [](const OwnColumns &own) { return own[CHILD_ID_COLUMN]; });
        // Built from no rows, it reads nothing and answers as for a person without logs.
        const DayLogs noLogs(db, SqlRows(), {.people = CHILDREN});
        // One read covers all ids from the lowest to the highest: children 12, 40 and 7 give the
        // range 7 to 40. Logs of others in between are read too, but nobody asks for them.
        const std::optional<DayLogs> logs =
            range ? std::optional<DayLogs>(
                std::in_place, db, *range,
                DayLogs::Query{.people = CHILDREN, .date = date, .countsPending = withPendingCount})
                  : std::nullopt;
        AttendanceList children;
        children.reserve(rows.size());
        for (const OwnColumns &own : rows) {
            const std::optional<qint64> child = DayLogs::personOf(own[CHILD_ID_COLUMN]);
            // Any row with a whole id also gave a range, so logs is set whenever child is.
            const DerivedColumns derived = derivedColumns(child.value_or(0), child ? *logs : noLogs, withPendingCount);
            // The parser asks for its fields by name, and columnOf answers from the two arrays
            // without a JSON object for each row.
            children.emplace_back(std::make_shared<Attendance>())->parseDBFields([&](QLatin1StringView name) {
                return columnOf(name, derived, own);
            });
        }
        // The type held depends on isOne: a single pointer or the whole list. A receiver has to
        // take out that same type.
        return isOne ? std::any(children.front()) : std::any(std::move(children));
    };
}

} // namespace

DayReads::Making DayReads::childrenOfClass(const QString &date, int classId, const Text &onlyIds, bool withPendingCount)
{
    // No ids means no restriction, but an empty text restricts the read to an empty list and so
    // finds no child.
    const QString idTest = onlyIds ? "AND child_id IN temp.listed" : "";
    const Making read = derivedChildren(date, "AND classIds LIKE :class " + idTest + " ORDER BY childName, id",
                                        {{"class", classPattern(classId)}}, withPendingCount);
    return onlyIds ? Making(withListedIds(onlyIds, read)) : read;
}

DayReads::Making DayReads::allChildren(const QString &date, bool withPendingCount)
{
    return derivedChildren(date, "ORDER BY childName, id", {}, withPendingCount);
}

DayReads::Making DayReads::recentChildren(const QString &date, int limit)
{
    // Leaves out the children whose row still has the empty date-time, and those without any, as a
    // comparison with null does not hold.
    return derivedChildren(date, "AND last_updated <> :never ORDER BY last_updated DESC LIMIT :limit",
                           {{"never", DateTimeManager::EMPTY_DATE_TIME}, {"limit", limit}});
}

DayReads::Making DayReads::childWhere(const QString &date, const char *column, const SqlValue &value)
{
    // The column becomes part of the statement's text, so it must be a column name of the
    // attendance table; the value is bound. The answer is one child, not a list.
    return derivedChildren(date, QString("AND %1 = :value LIMIT 1").arg(column), {{"value", value}}, false, true);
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
            // Without a date only pending logs are read, and they count for all dates.
            const DayLogs logs(db, rows, {.people = STAFF, .countsPending = true});
            for (QJsonObject &row : rows) {
                const std::optional<qint64> staff = DayLogs::personOf(row["teacher_id"]);
                row["pendingLogCount"] = staff ? logs.pendingCount(*staff) : 0;
            }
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
        // Gives the first child by name whose stored mode is -1 or 1 and whose id is not listed.
        // With an empty list, NOT IN holds for every child.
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
        // COUNT gives a row even when no child matches, with the count 0.
        return db.run("SELECT COUNT(*) AS count FROM main.attendance WHERE date = :date" + ofDate(db, CHILDREN)
                          + " AND classIds LIKE :class AND mode = -1",
                      values);
    };
}

SqlUnit DayReads::latestState(const QString &date, People people, int person)
{
    const char *identity = people.isStaff ? "teacher_id AS teacherId, name AS teacherName"
                                          : "child_id AS childId, childName, classIds, cardNumber, username";
    // The first three places are filled here; %4 stays open until the unit has a session to ask
    // for its lookups.
    const QString select = QString("SELECT %1, img, %2 FROM %3 WHERE %1 = :person AND date = :date %4 LIMIT 1")
                               .arg(people.dayColumn, identity, people.dayTable);
    // The session is taken when the unit is made, not when it runs, so a change in between does
    // not alter the read. Staff logs are not told apart by session.
    const auto session = people.isStaff ? std::nullopt : std::optional(Manager::getCurrentSession());

    return [=](SqlSession &db) {
        SqlRows rows = db.run(select.arg(ofDate(db, people)), {{"person", person}, {"date", date}});
        // Here the log stored last counts as the latest, whatever its date-time. Only this order
        // reads the sessions and date-times that the calls below need.
        const DayLogs logs(db, rows, {people, date, true, DayLogs::Latest::Stored});
        for (QJsonObject &row : rows) {
            // The mode is taken from the whole day, while temperature, visual check and remark of
            // a child come from the current session only. What has no log becomes null.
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
