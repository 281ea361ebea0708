#include "controllers/AttendanceBGProcess.h"

#include "controllers/ServerReply.h"
#include "core/AppConfig.h"
#include "core/InternetConnManager.h"
#include "core/MyConstants.h"
#include "events/AttendanceEvent.h"
#include "models/vo/AttendanceLog.h"
#include "platform/Platform.h"

void AttendanceBGProcess::initiate()
{
    m_poll = platform().clock->every(500ms, [] { InternetConnManager::urlMonitor().start(); });
    m_answer = InternetConnManager::urlMonitor().check([this, request = makeRequest()](bool connected) {
        m_poll.cancel();
        if (connected)
            m_answer = platform().http->send(request, [this](const HttpReply &reply) { onReply(reply); });
        else
            fail(AppConfig::sysMsg("Text1"));
    });
}

HttpRequest AttendanceBGProcess::makeRequest() const
{
    HttpRequest request =
        HttpRequest::formPost(AppConfig::requestURL(), {{"action", "saveAttendanceLog"},
                                                        {"childId", QString::number(logData->childId)},
                                                        {"teacherId", QString::number(logData->teacherId)},
                                                        {"status", logData->remark.value_or("")},
                                                        {"mode", logData->action.value_or("")},
                                                        {"datetime", logData->datetime.value_or("")},
                                                        {"session", QString::number(logData->session)},
                                                        {"referenceCode", logData->referenceCode.value_or("")}});
    request.idleTimeout = MyConstants::IDLE_TIMEOUT;
    return request;
}

void AttendanceBGProcess::onReply(const HttpReply &reply)
{
    if (reply.error) {
        fail(reply.error->text);
        return;
    }
    try {
        dispatch(
            AttendanceEvent::withVars(AttendanceEvent::PROCESS_ATTENDANCE_LOG_IN_BACKGROUND_DONE,
                                      {.response = ServerReply::object(ServerReply::parse(reply.body), "quillora")}));
    } catch (const UnreadableReply &error) {
        fail(error.what());
    }
}

void AttendanceBGProcess::fail(const QString &message)
{
    dispatch(AttendanceEvent::withMessage(AttendanceEvent::PROCESS_ATTENDANCE_LOG_IN_BACKGROUND_FAILED, message));
}
