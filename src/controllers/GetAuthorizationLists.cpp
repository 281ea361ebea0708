#include "controllers/GetAuthorizationLists.h"

#include "framework/Context.h"
#include "models/AttendanceModel.h"
#include "models/ClassModel.h"

namespace {

QJsonArray readAuthorisations(const QJsonObject &reply)
{
    QJsonArray children = ServerReply::entries(reply, "authorisationList", "childId").value_or(QJsonArray());
    for (const QJsonValue child : std::as_const(children))
        ServerReply::list(child.toObject(), "lists");
    return children;
}

} // namespace

void GetAuthorizationLists::execute()
{
    processAPI({{"action", "getAuthorisationLists"}, {"classIds", m_context.get<ClassModel>().classesIds()}});
}

void GetAuthorizationLists::onAPIResult(const QJsonObject &resultObj)
{
    if (ServerReply::result(resultObj) == SUCCESS) {
        if (const QJsonArray children = readAuthorisations(resultObj); !children.isEmpty())
            m_context.get<AttendanceModel>().saveAuthorizations(children);
    }
    endWith(AttendanceEvent(AttendanceEvent::GET_AUTHORIZATION_LISTS_DONE));
}

void GetAuthorizationLists::onAPIFailed(bool, const QString &)
{
    endWith(AttendanceEvent(AttendanceEvent::GET_AUTHORIZATION_LISTS_FAILED));
}
