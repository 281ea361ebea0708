#pragma once

#include "framework/Mediator.h"

class AttendanceModel;
class LoginScreen;

/// Hands a typed login to the server and shows its outcome.
class LoginScreenMediator final : public Mediator
{
public:
    LoginScreenMediator(Context &context, LoginScreen &view);

    void onRegister() override;

private:
    LoginScreen &m_view;
    AttendanceModel &m_attendance;
    bool m_isLoggingIn = false;
};
