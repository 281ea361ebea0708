#pragma once

#include "database/DbManagerBase.h"

#include <QJsonArray>

class Profile;

/// The logged-in teacher with the centre, and the centre's staff.
class TeacherDbManager : public DbManagerBase
{
public:
    void saveTeacher(const Teacher &teacher);
    /// GET_DATA_COMPLETE: TeacherPtr.
    void getTeacher();
    void removeTeacherLoginCache();
    void updateProfile(const Profile &profile);
    void updateNameAndImage(const Profile &profile);

    /// Replaces the staff with the login answer's entries; none keeps the stored staff.
    void saveStaff(const std::optional<QJsonArray> &lists);
    /// GET_DATA_COMPLETE: TeacherList.
    void getStaff();
};
