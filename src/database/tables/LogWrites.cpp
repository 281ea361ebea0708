/*
 * Writes logs in two stages. Recording inserts the log rows and then updates the person's day row
 * in the same unit; confirming finds the stored rows again and sets their status to 1, with the
 * server's id. Values and times are worked out when a unit is built, not when it runs.
 */
#include "database/tables/LogWrites.h"

#include "core/DateTimeManager.h"
#include "core/Manager.h"
#include "database/tables/DayWrites.h"
#include "database/tables/Listed.h"
#include "database/tables/LogColumns.h"
#include "database/tables/People.h"
#include "models/vo/Attendance.h"
#include "models/vo/AttendanceLog.h"
#include "models/vo/AttendanceModeType.h"

#include <array>

namespace {

std::string_view columnName(DayRowField::Column column)
{
    // The column's value is the index, so the order must follow DayRowField::Column; a value past
    // the last name makes at() throw.
    constexpr std::array names{"mode", "tempcheck", "visualCheckItems", "visualcheck", "remark"};
    return names.at(column);
}

SqlValues dayColumnsOf(const AttendanceLog &log)
{
    if (log.action == AttendanceLog::MODE) {
        const std::optional<int> mode = AttendanceModeType::ofLogValue(log.remark);
        // A remark that gives no mode changes no day column, so the stored mode stays.
        return mode ? SqlValues{{"mode", *mode}} : SqlValues{};
    }
    if (log.action == AttendanceLog::TEMP_CHECK)
        return {{"tempcheck", log.remark}};
    if (log.action == AttendanceLog::VISUAL_CHECK)
        return {{"visualCheckItems", log.remark}, {"visualcheck", true}};
    if (log.action == AttendanceLog::REMARKS)
        return {{"remark", log.remark}};
    return {};
}

SqlUnit storeWithDayRow(std::vector<SqlValues> logs, People people, SqlValues columns, const SqlValue &person,
                        const SqlValue &date)
{
    return [logs = std::move(logs), people, columns = std::move(columns), person, date](SqlSession &db) {
        for (const SqlValues &log : logs)
            db.insert(LOG_TABLE, log);
        DayWrites::updateRowsOf(db, people, columns, person, date);
    };
}

} // namespace

SqlUnit LogWrites::record(const AttendanceLogList &logs, const Attendance &person, const DayRowFields &fields)
{
    // One time serves both last_updated and the day row's date, so the two cannot fall on
    // different days around midnight.
    const QDateTime time = person.entryTime(DateTimeManager::now());
    const People people = People::of(person.isStaff());
    SqlValues columns{{"last_updated", DateTimeManager::getFormattedDateTimeDashed(time)}};
    for (const DayRowField &field : fields)
        columns[columnName(field.column)] = field.value;
    return storeWithDayRow(logColumns(logs), people, std::move(columns), person.personId(),
                           DateTimeManager::getFormattedDate(time));
}

SqlUnit LogWrites::recordOne(const AttendanceLog &log)
{
    SqlValues row = logColumns(log);
    row["status"] = 0;
    SqlValues columns = dayColumnsOf(log);
    columns["last_updated"] = DateTimeManager::currentDateTimeString();
    return storeWithDayRow({row}, CHILDREN, std::move(columns), row.at("child_id"), row.at("date"));
}

SqlUnit LogWrites::confirmUploaded(const AttendanceLogList &items)
{
    return [items = logColumns(items)](SqlSession &db) {
        if (items.empty())
            return;
        setListed(db, items, "referenceCode");
        // Several rows can share a code: if 7 and 9 both have it, the item is tried with each id,
        // and only a row that also matches its action, datetime and person ids is changed.
        std::multimap<Text, qint64> rowsByCode;
        for (const QJsonObject &row :
             db.run("SELECT id, referenceCode FROM main.attendance_log WHERE referenceCode IN temp.listed"))
            rowsByCode.emplace(row["referenceCode"].toString(), row["id"].toInteger());

        for (const SqlValues &item : items) {
            SqlValues key = pick(item, {"action", "datetime", "child_id", "staff_id", "teacher_id"});
            for (auto [row, end] = rowsByCode.equal_range(item.at("referenceCode").toText()); row != end; ++row) {
                key["id"] = row->second;
                db.update(LOG_TABLE, {{"attlog_id", item.at("attlog_id")}, {"status", 1}}, key);
            }
        }
    };
}

SqlUnit LogWrites::confirmOne(const AttendanceLog &log)
{
    const SqlValues row = logColumns(log);
    SqlValues key{{"id", log.id}};
    // The reference code goes first, then the server id, then the row id: without a code, logid
    // 5000 makes the key attlog_id = 5000, and logid 0 leaves it at id.
    if (!Manager::isTextEmpty(log.referenceCode))
        key = pick(row, {"referenceCode", "action", "datetime", "child_id", "teacher_id"});
    else if (log.logid > 0)
        key = pick(row, {"attlog_id"});

    return [key, serverId = log.logid](SqlSession &db) {
        SqlValues columns{{"status", 1}, {"attlog_id", serverId}};
        // A server id that some row already holds is not written again; only the status changes.
        // This is also the case when the key is the server id itself.
        if (!db.run("SELECT 1 FROM main.attendance_log WHERE attlog_id = :attlog_id LIMIT 1", columns).empty())
            columns.erase("attlog_id");
        db.update(LOG_TABLE, columns, key);
    };
}
