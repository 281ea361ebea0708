#include "controllers/TempDeleteLog.h"

#include "models/vo/AttendanceLog.h"

void TempDeleteLog::execute()
{
    processAPI({{"action", "tempDeleteStatusLog"}, {"logId", QString::number(m_log->logid)}}, {.retryOnFailed = true});
}

void TempDeleteLog::onAPIResult(const QJsonObject &resultObj)
{
    if (ServerReply::result(resultObj) == SUCCESS)
        endWith(AttendanceEvent::withLog(AttendanceEvent::TEMP_DELETE_LOG_DONE, m_log));
    else
        endWith(AttendanceEvent::withMessage(AttendanceEvent::TEMP_DELETE_LOG_FAILED, ServerReply::reason(resultObj)));
}

void TempDeleteLog::onAPIFailed(bool connected, const QString &)
{
    endWith(AttendanceEvent::withMessage(AttendanceEvent::TEMP_DELETE_LOG_FAILED, failureMessage(connected, "Text27")));
}
