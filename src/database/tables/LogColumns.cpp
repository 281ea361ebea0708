#include "database/tables/LogColumns.h"

#include "models/vo/AttendanceLog.h"

SqlValues logColumns(const AttendanceLog &log)
{
    return {{"attlog_id", log.logid},
            {"child_id", log.childId},
            {"staff_id", log.staffId},
            {"teacher_id", log.teacherId},
            {"teacherName", log.teacherName},
            {"session", log.session},
            {"remark", log.remark},
            {"date", log.date},
            {"time", log.time},
            {"action", log.action},
            {"status", log.status},
            {"referenceCode", log.referenceCode},
            {"datetime", log.datetime},
            {"authWith", log.authWith},
            {"authWithId", log.authWithId},
            {"authWithImage", log.authWithImage},
            {"visualCheckImages", log.visualCheckImages}};
}

std::vector<SqlValues> logColumns(const AttendanceLogList &logs)
{
    std::vector<SqlValues> rows;
    rows.reserve(logs.size());
    for (const AttendanceLogPtr &log : logs)
        rows.push_back(logColumns(*log));
    return rows;
}
