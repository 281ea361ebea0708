// The logs of AttendanceDBManager.
#include "core/DateTimeManager.h"
#include "core/LooseValue.h"
#include "database/AttendanceDBManager.h"
#include "database/Parsers.h"
#include "database/tables/LogDeletion.h"
#include "database/tables/LogMerge.h"
#include "database/tables/LogReads.h"
#include "database/tables/LogWrites.h"
#include "models/vo/AttendanceLog.h"

// The device code has no effect here or for staff: the logs are merged the same way with or
// without it.
void AttendanceDBManager::saveLogDetails(const std::optional<AttendanceLogList> &logs, const Text &)
{
    if (logs)
        write(LogMerge::merge(*logs, CHILDREN));
}

void AttendanceDBManager::saveTeacherLogDetails(const std::optional<AttendanceLogList> &logs, const Text &)
{
    if (logs)
        write(LogMerge::merge(*logs, STAFF));
}

// Unlike removeAttendanceNotInLists, this passes the date on. An empty list is passed on as well;
// only std::nullopt stops the removal.
void AttendanceDBManager::removeLocalLogsNotInLists(const std::optional<AttendanceLogList> &logs, const QString &date)
{
    if (logs)
        write(LogMerge::removeOthers(*logs, date, CHILDREN));
}

void AttendanceDBManager::removeLocalTeacherLogsNotInLists(const std::optional<AttendanceLogList> &logs,
                                                           const QString &date)
{
    if (logs)
        write(LogMerge::removeOthers(*logs, date, STAFF));
}

void AttendanceDBManager::getLogDetails(const QString &date, int childId)
{
    readLogs(LogReads::ofPerson(date, CHILDREN, childId));
}

void AttendanceDBManager::getTeacherLogDetails(const QString &date, int staffId)
{
    readLogs(LogReads::ofPerson(date, STAFF, staffId));
}

void AttendanceDBManager::getPendingLogItems()
{
    readLogs(LogReads::pending());
}

void AttendanceDBManager::readLogs(SqlUnit unit)
{
    read(std::move(unit), SQLDataEvent::GET_LIST_COMPLETE, Parsers::list(&AttendanceLog::parseDB));
}

void AttendanceDBManager::hasPendingLogs()
{
    const auto toFlag = [](const SqlRows &rows) { return Loose::toFlag(rows.front()["value"]); };
    read(LogReads::anyPending(), SQLDataEvent::DATA_COMPLETE, toFlag, SQLDataEvent::DATA_FAILED);
}

void AttendanceDBManager::getLatestDatetime(const QString &date)
{
    // A row whose value has no text gives the present time instead, so DATA_COMPLETE carries a
    // string whenever a row comes back.
    const auto toDateTime = [](const SqlRows &rows) {
        return Loose::toText(rows.front()["value"]).value_or(DateTimeManager::currentDateTimeString());
    };
    read(LogReads::latestDateTime(date), SQLDataEvent::DATA_COMPLETE, toDateTime, SQLDataEvent::DATA_FAILED);
}

void AttendanceDBManager::getLogItemInfo(int id, bool isByLogId)
{
    read(LogReads::byId(id, isByLogId), SQLDataEvent::DATA_COMPLETE, Parsers::first(&AttendanceLog::parseDB));
}

void AttendanceDBManager::readMaxLogId(const AttendanceLogPtr &log, const std::any &process)
{
    // The id is set before the event is raised, so a listener that gets the process finds it
    // already in logData. A null value counts as 0. After a failure the log keeps its old id and
    // the event has no data. The captures keep both objects alive until then, and std::any spares
    // this function the process's type.
    read(LogReads::largestId(), SQLDataEvent::DATA_COMPLETE, [log, process](const SqlRows &rows) {
        log->id = rows.front()["value"].toInt();
        return process;
    });
}

void AttendanceDBManager::saveMultipleLocalLogDetail(const AttendanceLogList &logs, const Attendance &draft,
                                                     const DayRowFields &updateFields)
{
    // No parser is given, so DATA_COMPLETE comes without data.
    await(conn().writeAlone(LogWrites::record(logs, draft, updateFields),
                            answer(SQLDataEvent::DATA_COMPLETE, {}, SQLDataEvent::DATA_FAILED)));
}

// Runs alone, like the recordings, so that the roll-back of somebody else's writes cannot take a
// confirmation back.
void AttendanceDBManager::updateLocalLogDetail(const AttendanceLogList &items)
{
    await(conn().writeAlone(LogWrites::confirmUploaded(items)));
}

void AttendanceDBManager::deleteLocalAttendanceLog(const AttendanceLogPtr &log, const AttendanceLogList &logLists)
{
    // A result without an error is not enough to count as a deletion, so LogDeletion::hasSucceeded
    // decides and answer() is not used. The log is dereferenced at once and must not be null; the
    // handler shares it, to hand the same object back.
    await(conn().writeAlone(LogDeletion::remove(*log, logLists), [this, log](const SqlResult &result) {
        dispatch(LogDeletion::hasSucceeded(result) ? SQLDataEvent::DELETE_COMPLETE : SQLDataEvent::DELETE_FAILED, log);
    }));
}

void AttendanceDBManager::saveLocalLogDetail(const AttendanceLog &log, bool isUpdate)
{
    // Only a confirmation answers, and a failed one raises the same type with hasFailed set. A new
    // recording raises nothing, even when it fails.
    await(isUpdate ? conn().writeAlone(LogWrites::confirmOne(log), answer(SQLDataEvent::UPDATE_LOG_DATA_DONE))
                   : conn().writeAlone(LogWrites::recordOne(log)));
}

void AttendanceDBManager::deleteAllLocalAttendanceLog(int childId, const QString &date)
{
    // Only the logs go. The child's row in main.attendance is not touched.
    await(conn().writeAlone({"DELETE FROM main.attendance_log WHERE child_id = :child AND date = :date",
                             {{"child", childId}, {"date", date}}}));
}
