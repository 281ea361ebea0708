#include "controllers/GetUserInfo.h"

#include "core/AppConfig.h"
#include "framework/Context.h"
#include "models/TeacherModel.h"

void GetUserInfo::execute()
{
    const TeacherPtr teacher = m_context.get<TeacherModel>().teacher;
    processAPI({{"action", "getUserInfo"}, {"userid", QString::number(teacher ? teacher->id : 0)}},
               {.retryOnFailed = true});
}

void GetUserInfo::onAPIResult(const QJsonObject &resultObj)
{
    const int result = ServerReply::result(resultObj);
    if (result == EXPIRED)
        endWith(LoginEvent::failed(AppConfig::sysMsg("Text48")));
    else if (result != SUCCESS)
        end();
    else if (ServerReply::isMissing(resultObj["userInfo"]))
        endWith(LoginEvent::failed(AppConfig::sysMsg("Text4")));
    else
        updateData(resultObj);
}

// The teacher goes on with what is known.
void GetUserInfo::onAPIFailed(bool, const QString &)
{
    onComplete();
}

void GetUserInfo::updateData(const QJsonObject &resultObj)
{
    const auto write = [&teachers = m_context.get<TeacherModel>(), user = ServerReply::object(resultObj, "userInfo"),
                        distribution = ServerReply::optionalObject(resultObj, "distribution"),
                        centre = ServerReply::object(resultObj, "centre")] {
        teachers.updateTeacherInfo(user);
        teachers.parseWithCentreAndDistribution(distribution, centre);
    };
    storeAtOnce(write, [this](StoreOutcome, const QString &) { onComplete(); });
}

void GetUserInfo::onComplete()
{
    endWith(LoginEvent(LoginEvent::COMPLETE));
}
