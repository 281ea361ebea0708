#include "models/TeacherModel.h"

#include "core/LooseValue.h"
#include "database/LoginDBManager.h"
#include "database/TeacherDbManager.h"

void TeacherModel::init(const QJsonObject &user, const QJsonObject &distribution, const QJsonObject &centre)
{
    teacher = std::make_shared<Teacher>();
    teacher->parseWthCentre(user, distribution, centre);
    TeacherDbManager().saveTeacher(*teacher);
}

void TeacherModel::saveStaff(const std::optional<QJsonArray> &list)
{
    TeacherDbManager().saveStaff(list);
}

void TeacherModel::saveLoginCache(const QString &username, const QString &password)
{
    LoginDBManager().saveLoginCache(username, password);
}

void TeacherModel::removeTeacherLoginCache()
{
    TeacherDbManager().removeTeacherLoginCache();
}

void TeacherModel::getTeacher()
{
    m_store.ask<TeacherDbManager>(&TeacherDbManager::getTeacher, [this](const StoreAnswer &answer) {
        if (!answer.isOutdated)
            teacher = answer.object<TeacherPtr>();
        m_bus.dispatch(TeacherEvent::GET_TEACHER_COMPLETE);
    });
}

void TeacherModel::getStaff()
{
    m_store.ask<TeacherDbManager>(&TeacherDbManager::getStaff, [this](const StoreAnswer &answer) {
        staff = answer.dataAs<TeacherList>();
        m_bus.dispatch(TeacherEvent::GET_STAFF_COMPLETE);
    });
}

void TeacherModel::updateTeacherInfo(const QJsonObject &user)
{
    if (!teacher)
        return;
    teacher->img = Loose::toText(user["img"]);
    teacher->name = Loose::toText(user["name"]);
    TeacherDbManager().updateNameAndImage(*teacher);
}

void TeacherModel::parseWithCentreAndDistribution(const QJsonObject &distribution, const QJsonObject &centre)
{
    if (teacher)
        teacher->parseWithCentreAndDistribution(distribution, centre);
}

void TeacherModel::updateProfile(const Profile &profile)
{
    TeacherDbManager().updateProfile(profile);
}

void TeacherModel::clean()
{
    m_store.outdate();
    teacher.reset();
    staff.reset();
}
