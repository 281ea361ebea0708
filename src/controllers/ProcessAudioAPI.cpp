#include "controllers/ProcessAudioAPI.h"

#include "controllers/URLRequestWrapper.h"
#include "core/AppConfig.h"
#include "core/LooseValue.h"
#include "platform/Platform.h"

#include <QJsonDocument>

#include <cmath>

void ProcessAudioAPI::execute()
{
    URLRequestWrapper upload(
        m_audio, "recording", std::nullopt,
        {{"word", "No"}, {"evalMode", "1"}, {"lang", "0"}, {"scoreCoeff", "2"}, {"appType", "Darmelith"}});
    upload.setUrl(AppConfig::serverURL("tenCentAPI/tts.php"));
    m_answer = platform().http->send(upload.request(), [this](const HttpReply &reply) { onScored(reply); });
}

void ProcessAudioAPI::onScored(const HttpReply &reply)
{
    const QJsonObject score = QJsonDocument::fromJson(reply.body).object();
    const double accuracy = Loose::toNumber(score["accuracy"]);
    if (reply.error)
        fail(reply.error->text);
    else if (score["status"] != "success" || std::isnan(accuracy))
        fail(ServerReply::reason(score).value_or("error"));
    else
        endWith(AttendanceEvent::withVars(AttendanceEvent::PROCESS_AUDIO_API_DONE, {.accuracy = accuracy}));
}

void ProcessAudioAPI::fail(const QString &message)
{
    endWith(AttendanceEvent::withMessage(AttendanceEvent::PROCESS_AUDIO_API_FAILED, message));
}
