#pragma once

#include "framework/Mediator.h"

class AttendanceModel;
class LoadingEvent;
class MainApp;

/// Performs every switch to the login screen and to the main screen.
class MainAppMediator final : public Mediator
{
public:
    MainAppMediator(Context &context, MainApp &view);

    void onRegister() override;

private:
    void onRemove() override { m_permission.cancel(); }
    void showLoginScreen(const LoadingEvent &event);
    void showMainScreen();

    MainApp &m_view;
    AttendanceModel &m_attendance;
    Subscription m_permission;
};
