/*
 * Declares the mediator that owns the main screen's helpers for as long as the screen is
 * registered, and shares the view, the bus and the models with them by reference.
 */
#pragma once

#include "framework/Mediator.h"
#include "mediators/main/LogPhotoViewing.h"
#include "mediators/main/ScanRoad.h"
#include "mediators/main/SelfieCapture.h"
#include "mediators/main/ThermometerLink.h"
#include "mediators/main/UploadDriver.h"

class LoginModel;
class TeacherModel;

/// The controller of the main screen, from the login to the logout.
class MainScreenMediator final : public Mediator
{
public:
    MainScreenMediator(Context &context, MainScreen &view);

    void onRegister() override;

private:
    void onRemove() override;
    void listenToView();
    void initialize();
    void onKeyDown(unsigned keyCode);
    void onBackKey();
    void onChangeLanguage(const QString &language);
    void onLanguageLoaded();
    void onToggleAttendanceMode();
    void onRedirectToUI(const QString &screenId);
    void onLogout();

    MainScreen &m_view;
    TeacherModel &m_teacherModel;
    AttendanceModel &m_attendanceModel;
    LoginModel &m_loginModel;
    ClassModel &m_classModel;

    // Members are built in the order of declaration. The helpers take the references above in
    // their initialisers, so those must stay declared first.
    ThermometerLink m_thermometerLink{m_view};
    ScanRoad m_scanRoad;
    UploadDriver m_uploadDriver;
    SelfieCapture m_selfie{m_bus, m_view, m_attendanceModel, m_classModel};
    LogPhotoViewing m_logPhoto{m_bus, m_view, m_attendanceModel, m_classModel};
    // Kept as a member so that onRemove() can cancel a language load that is still under way.
    Subscription m_languageLoad;
    BusyIndicator m_busy{m_view};
};
