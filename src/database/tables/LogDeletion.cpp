#include "database/tables/LogDeletion.h"

#include "core/DateTimeManager.h"
#include "database/tables/Lookups.h"
#include "database/tables/People.h"
#include "models/vo/AttendanceLog.h"
#include "models/vo/AttendanceModeType.h"

#include <cmath>

namespace {

constexpr double GAP_UNIT_MS = 100'000;
constexpr int LARGEST_GAP = 60;
constexpr int SECONDS_BEFORE_TEMPERATURE = 2;

/// The statement, narrowed to the log's own row.
SqlUnit onRowOf(const AttendanceLog &log, const QString &statement, SqlValues values = {})
{
    values["id"] = log.id != 0 ? log.id : log.logid;
    if (log.id != 0)
        return {statement + " WHERE id = :id", std::move(values)};
    // The server id 0 is that of every pending log, so it names none.
    return [statement, values = std::move(values)](SqlSession &db) {
        return db.run(statement + " WHERE attlog_id = :id AND attlog_id <> 0"
                          + Lookups::narrowTo(db, {Lookups::withServerIds("x.attlog_id = :id", ":id", ":id")}),
                      values);
    };
}

// The server takes the person's whole day along only for an arrival written exactly so. Any other way of writing it,
// such as "1.0", goes alone there, so it must go alone here too, or the logs that wait for upload would be lost.
bool takesTheDay(const AttendanceLog &log)
{
    return log.action == AttendanceLog::MODE && log.remark == QString::number(AttendanceModeType::PRESENT);
}

SqlUnit deletion(const AttendanceLog &log)
{
    if (!takesTheDay(log))
        return onRowOf(log, "DELETE FROM main.attendance_log");
    const People people = People::of(log.childId == 0);
    const SqlValues values{{"person", people.isStaff ? log.staffId : log.childId}, {"date", log.date}};
    return [people, values](SqlSession &db) {
        return db.run("DELETE FROM main.attendance_log WHERE " + people.logsOfPerson() + " AND date = :date"
                          + Lookups::narrowTo(db, {Lookups::onDate("attendance_log")}),
                      values);
    };
}

AttendanceLogList remainingOldestFirst(const AttendanceLog &deleted, const AttendanceLogList &shownLogs)
{
    AttendanceLogList remaining;
    std::copy_if(shownLogs.rbegin(), shownLogs.rend(), std::back_inserter(remaining), [&](const auto &log) {
        return (log->id != 0 && log->id != deleted.id) || (log->logid != 0 && log->logid != deleted.logid);
    });
    return remaining;
}

QDateTime timeOf(const AttendanceLog &log)
{
    return DateTimeManager::parse(log.datetime.value_or(""));
}

bool isSoonAfter(const QDateTime &time, const QDateTime &first)
{
    return time.isValid() && first.isValid()
           && std::floor(double(first.msecsTo(time)) / GAP_UNIT_MS + 0.5) <= LARGEST_GAP;
}

std::optional<SqlUnit> retiming(const AttendanceLog &deleted, const AttendanceLogList &shownLogs)
{
    const AttendanceLogList remaining = remainingOldestFirst(deleted, shownLogs);
    if (deleted.action != AttendanceLog::TEMP_CHECK || remaining.size() < 2
        || remaining[1]->action != AttendanceLog::TEMP_CHECK)
        return std::nullopt;
    const QDateTime moved = timeOf(*remaining[1]).addSecs(-SECONDS_BEFORE_TEMPERATURE);
    if (!moved.isValid() || !isSoonAfter(timeOf(deleted), timeOf(*remaining[0])))
        return std::nullopt;
    return onRowOf(*remaining[0], "UPDATE main.attendance_log SET datetime = :datetime, time = :time",
                   {{"datetime", DateTimeManager::getFormattedDateTimeDashed(moved)},
                    {"time", DateTimeManager::getFormattedTimeOnly(moved)}});
}

} // namespace

SqlUnit LogDeletion::remove(const AttendanceLog &log, const AttendanceLogList &shownLogs)
{
    return [remove = deletion(log), retime = retiming(log, shownLogs)](SqlSession &db) {
        remove(db);
        try {
            return retime ? (*retime)(db) : SqlRows();
        } catch (const SqlError &error) {
            // The deletion stands; the one row reports what went wrong after it.
            return SqlRows{QJsonObject{{"error", error.what()}}};
        }
    };
}

bool LogDeletion::hasSucceeded(const SqlResult &result)
{
    return !result.error && result.rows.empty();
}
