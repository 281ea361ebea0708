#include "controllers/SendFace.h"

#include "core/AppConfig.h"

void SendFace::execute()
{
    processAPI(AppConfig::serverURL("tencentAPI/face.php"),
               {{"action", "searchfacebase64"},
                {"groupId", m_search.groupID.value_or("")},
                {"pic", m_search.img.value_or("")}},
               {.retryOnFailed = true, .statusSpinnerMessage = AppConfig::sysMsg("Text9"), .isFaceRcognition = true});
}

void SendFace::onAPIResult(const QJsonObject &resultObj)
{
    endWith(AttendanceEvent::withVars(AttendanceEvent::SEND_FACE_DONE, {.response = resultObj}));
}

void SendFace::onAPIFailed(bool connected, const QString &error)
{
    const QString details = connected ? " (Error ID: " + error + ')' : QString();
    endWith(AttendanceEvent::withMessage(AttendanceEvent::SEND_FACE_FAILED, NO_CONNECTION_MESSAGE + details));
}
