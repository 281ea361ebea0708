#pragma once

#include "events/TeacherEvent.h"
#include "models/StoreRequests.h"
#include "models/vo/Teacher.h"

#include <QJsonArray>

/// The logged-in teacher with the centre, and the staff list.
class TeacherModel
{
public:
    explicit TeacherModel(EventDispatcher &bus) : m_bus(bus) {}

    /// Makes and stores the teacher of a login answer.
    void init(const QJsonObject &user, const QJsonObject &distribution, const QJsonObject &centre);
    /// Without a list the stored staff stays.
    void saveStaff(const std::optional<QJsonArray> &list);
    void saveLoginCache(const QString &username, const QString &password);
    /// Deletes the stored teacher; the login cache stays.
    void removeTeacherLoginCache();

    /// Answers TeacherEvent::GET_TEACHER_COMPLETE.
    void getTeacher();
    /// Answers TeacherEvent::GET_STAFF_COMPLETE.
    void getStaff();

    void updateTeacherInfo(const QJsonObject &user);
    void parseWithCentreAndDistribution(const QJsonObject &distribution, const QJsonObject &centre);
    void updateProfile(const Profile &profile);
    void clean();

    TeacherPtr teacher;
    std::optional<TeacherList> staff;

private:
    EventDispatcher &m_bus;
    StoreRequests m_store;
};
