#pragma once

#include "controllers/CustomCommand.h"
#include "events/LoginEvent.h"

class AttendanceModel;
class ClassModel;
class LoginModel;
class TeacherModel;
struct LoginAnswer;

/// Logs in on the server, stores what it answers and remembers the login. When the server does not decide, the
/// remembered login goes on from the store. After a login from the store it runs silently and raises nothing.
class Login final : public CustomCommand
{
public:
    Login(Context &context, const LoginEvent &event);

    void execute() override;

private:
    void onAPIResult(const QJsonObject &resultObj) override;
    void onAPIFailed(bool connected, const QString &error) override;
    void onAccepted(const LoginAnswer &answer);
    void onRejected();
    void initData(const LoginAnswer &answer);
    void onComplete();
    void onFailed(const Text &message = {});
    void continueFromStore();
    void onStoreRead();
    void endWithSuccess();
    void endWithFailure(const Text &message);

    LoginModel &m_login;
    TeacherModel &m_teachers;
    ClassModel &m_classes;
    AttendanceModel &m_attendance;
    const QString m_username;
    const QString m_password;
    const bool m_isSilent;
    /// Set only when the server was out of reach.
    Text m_offlineMessage;
    Subscriptions m_reads;
    int m_getTeacherAndClassesCount = 0;
};
