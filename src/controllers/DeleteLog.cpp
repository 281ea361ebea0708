#include "controllers/DeleteLog.h"

#include "models/vo/AttendanceLog.h"

void DeleteLog::execute()
{
    processAPI({{"action", "deleteStatusLog"},
                {"logId", QString::number(m_event.logItem->logid)},
                {"isDeleteOtherRelatedIfPresent", "true"}});
}

void DeleteLog::onAPIResult(const QJsonObject &resultObj)
{
    if (ServerReply::result(resultObj) == SUCCESS)
        endWith(AttendanceEvent::withLog(AttendanceEvent::DELETE_LOG_DONE, m_event.logItem));
    else
        endWith(AttendanceEvent(AttendanceEvent::DELETE_LOG_FAILED, m_event.attendance, {},
                                ServerReply::reason(resultObj)));
}

void DeleteLog::onAPIFailed(bool connected, const QString &)
{
    endWith(AttendanceEvent(AttendanceEvent::DELETE_LOG_FAILED, m_event.attendance, m_event.searchVars,
                            failureMessage(connected, "Text27")));
}
