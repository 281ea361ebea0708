#include "controllers/CheckIfServerHasLatestData.h"

#include "controllers/RequestFields.h"
#include "framework/Context.h"
#include "models/AttendanceModel.h"

void CheckIfServerHasLatestData::execute()
{
    processAPI({{"action", "checkIfServerHasLatestData"},
                {"datetime", m_context.get<AttendanceModel>().latestDateTime.value_or("")},
                {"dcodeId", RequestFields::groupCode(m_context)},
                {"classIds", RequestFields::classIds(m_context, m_isSingleClass)}});
}

void CheckIfServerHasLatestData::onAPIResult(const QJsonObject &resultObj)
{
    if (ServerReply::result(resultObj) == SUCCESS)
        endWith(AttendanceEvent(AttendanceEvent::CHECK_IF_SERVER_HAS_LATEST_DATA_DONE));
    else
        fail(ServerReply::reason(resultObj));
}

void CheckIfServerHasLatestData::onAPIFailed(bool connected, const QString &)
{
    fail(failureMessage(connected, "Text27"));
}

void CheckIfServerHasLatestData::fail(const Text &message)
{
    endWith(AttendanceEvent::withMessage(AttendanceEvent::CHECK_IF_SERVER_HAS_LATEST_DATA_FAILED, message));
}
