#pragma once

#include "events/Payloads.h"
#include "framework/Mediator.h"

class AttendanceModel;
class LoadingScreen;
class LoginModel;

/// Leads from the start of the app to the login screen or, with a remembered login, to the main screen.
class LoadingScreenMediator final : public Mediator
{
public:
    LoadingScreenMediator(Context &context, LoadingScreen &view);

    void onRegister() override;
    void proceedLoginView(const Text &message = {});

private:
    static constexpr int MAX_LOAD_COUNT = 3;

    void startLoads();
    void awaitDatabase(EventDispatcher &connection);
    void onLoaded();
    void onLoginInfo();
    void onVersionChecked();

    LoadingScreen &m_view;
    LoginModel &m_login;
    AttendanceModel &m_attendance;
    int m_loadCount = 0;
    bool m_hasDatabaseFailed = false;
};
