#pragma once

#include "controllers/CustomCommand.h"
#include "events/LoginEvent.h"

class AttendanceModel;
class ClassModel;
class LoginModel;
class TeacherModel;

/// Logs in from the store with the remembered login, and then on the server: silently when the store was enough.
class LoginAttendance final : public CustomCommand
{
public:
    LoginAttendance(Context &context, const LoginEvent &);

    void execute() override;

private:
    void readClasses();
    void readStaff();
    void readClassTypes();
    void onStoreRead();
    void completeFromStore();
    void logInOnServer();

    LoginModel &m_login;
    TeacherModel &m_teachers;
    ClassModel &m_classes;
    AttendanceModel &m_attendance;
};
