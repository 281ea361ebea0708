/*
 * Maps attendance logs to rows keyed by column name, one log at a time or a whole list through the
 * single-log function.
 */
#include "database/tables/LogColumns.h"

#include "models/vo/AttendanceLog.h"

// The status is the log's own, so a caller that stores a log as confirmed must set it in the
// result, as LogMerge::merge() does.
SqlValues logColumns(const AttendanceLog &log)
{
    // In the order of the names, which spares sorting them.
    return {{"action", log.action},
            {"attlog_id", log.logid},
            {"authWith", log.authWith},
            {"authWithId", log.authWithId},
            {"authWithImage", log.authWithImage},
            {"child_id", log.childId},
            {"date", log.date},
            {"datetime", log.datetime},
            {"referenceCode", log.referenceCode},
            {"remark", log.remark},
            {"session", log.session},
            {"staff_id", log.staffId},
            {"status", log.status},
            {"teacherName", log.teacherName},
            {"teacher_id", log.teacherId},
            {"time", log.time},
            {"visualCheckImages", log.visualCheckImages}};
}

std::vector<SqlValues> logColumns(const AttendanceLogList &logs)
{
    // Rows keep the order of the logs, and an empty list gives no rows.
    std::vector<SqlValues> rows;
    rows.reserve(logs.size());
    for (const AttendanceLogPtr &log : logs)
        rows.push_back(logColumns(*log));
    return rows;
}
