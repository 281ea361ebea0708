/*
 * Runs the main screen by starting the helpers for thermometer, scans, photos and uploads, and by
 * handling what concerns the whole screen: keys, language, mode, redirects and logout. Events of
 * the view either change the models and the view here or go on to the bus, where the mediators of
 * the inner screens hear them. Where both happen, the model is updated first, since listeners read
 * it. What onRegister() starts, onRemove() has to stop.
 */
#include "mediators/MainScreenMediator.h"

#include "core/AppConfig.h"
#include "core/DateTimeManager.h"
#include "core/Manager.h"
#include "events/AppEvent.h"
#include "events/LoadingEvent.h"
#include "events/LogoutEvent.h"
#include "framework/Context.h"
#include "framework/IOErrorEvent.h"
#include "models/AttendanceModel.h"
#include "models/ClassModel.h"
#include "models/LoginModel.h"
#include "models/TeacherModel.h"
#include "platform/Platform.h"
#include "views/screens/MainScreen.h"

MainScreenMediator::MainScreenMediator(Context &context, MainScreen &view)
    : Mediator(context), m_view(view), m_teacherModel(context.get<TeacherModel>()),
      m_attendanceModel(context.get<AttendanceModel>()), m_loginModel(context.get<LoginModel>()),
      m_classModel(context.get<ClassModel>()), m_scanRoad(m_bus, view, m_attendanceModel, m_classModel),
      m_uploadDriver(m_bus, view, m_attendanceModel, m_classModel)
{}

void MainScreenMediator::onRegister()
{
    listenToView();
    m_thermometerLink.start();
    m_scanRoad.start();
    m_selfie.start();
    m_logPhoto.start();
    initialize();
    // By now initialize() has set the date, the app state and the class types.
    m_uploadDriver.start();
    m_subscriptions += platform().keyboard.keyDown.add([this](unsigned keyCode) { onKeyDown(keyCode); });
}

void MainScreenMediator::onRemove()
{
    m_thermometerLink.removeBluetoothDependencies();
    m_scanRoad.stop();
    m_selfie.stop();
    m_logPhoto.stop();
    m_uploadDriver.stop();
    // A language that finishes loading after the removal must not reach this mediator.
    m_languageLoad.cancel();
}

void MainScreenMediator::listenToView()
{
    listen(m_view, AppEvent::CHANGE_LANGUAGE,
           [this](const AppEvent &event) { onChangeLanguage(event.screen.value_or("")); });
    listen(m_view, AppEvent::REDIRECT_TO_UI,
           [this](const AppEvent &event) { onRedirectToUI(event.screen.value_or("")); });
    listen(m_view, AttendanceEvent::TOGGLE_ATTENDANCE_MODE, [this] { onToggleAttendanceMode(); });
    listen(m_view, LogoutEvent::LOGOUT, [this] { onLogout(); });
    passOn(m_view, AttendanceEvent::SET_REMARKS_FOCUS);

    // Stands before the passing on of the same event, because the home screen answers that by
    // rereading the classes of the types held in the model.
    listen(m_view, ClassEvent::UPDATE_CLASS_AND_LEVEL_LISTS,
           [this] { m_attendanceModel.selectedClassTypes = m_view.scannerSettings().classTypesSelected; });
    passOn(m_view, ClassEvent::UPDATE_CLASS_AND_LEVEL_LISTS);

    // One handler serves both events: showing the keyboard stores true, hiding it stores false.
    for (const auto type : {AppEvent::SHOW_KEYBOARD, AppEvent::HIDE_KEYBOARD}) {
        listen(m_view, type, [this](const AppEvent &event) {
            m_attendanceModel.isKeyboardShowing = event.is(AppEvent::SHOW_KEYBOARD);
        });
        passOn(m_view, type);
    }
    listen(m_bus, AppEvent::SWITCH_UI,
           [this](const AppEvent &event) { m_view.switchScreen(event.screen.value_or("")); });
}

void MainScreenMediator::initialize()
{
    m_attendanceModel.currentSelectedDate = DateTimeManager::now();
    // Has to run before the next line, which reads the state it loads.
    AppConfig::loadAttendanceAppState();
    m_view.setCurrentAppState(AppConfig::selectedAttendanceAppState());
    m_view.updateAppStateIcon();
    m_view.setTeacher(m_teacherModel.teacher);
    // Class types that are not known yet reach the view as an empty list.
    m_view.setClassTypes(m_classModel.classTypes.value_or(ClassTypeList()));
    m_classModel.setSelectedClassTypes(m_attendanceModel.selectedClassTypes);
}

void MainScreenMediator::onKeyDown(unsigned keyCode)
{
    // The back key is handled here, the menu and search keys are ignored, and other keys go to the
    // view.
    if (keyCode == KeyCode::BACK)
        onBackKey();
    else if (keyCode != KeyCode::MENU && keyCode != KeyCode::SEARCH)
        m_view.keyboardDetect(keyCode);
}

void MainScreenMediator::onBackKey()
{
    // One press closes one thing, the first that is open in this order: camera, scanner, photo
    // viewer. With the camera open over the viewer, the first press closes the camera and the
    // second the viewer. Navigation starts when none of them is open.
    if (m_view.photoCapture().isScreenOpen())
        m_view.photoCapture().closeScreen();
    else if (Manager::isAndroid() && m_view.isScannerOn())
        m_view.removeScannerAndShowHide();
    else if (m_view.isPhotoViewerOpen)
        m_logPhoto.onCancelImageViewer();
    // Leaving a record saves it, which must not happen a second time during a save.
    else if (!m_view.scanGate().isHeld())
        m_bus.dispatch(AppEvent::NAVIGATE_USING_BACK_BUTTON);
}

void MainScreenMediator::onChangeLanguage(const QString &language)
{
    const auto onError = [this](const IOErrorEvent &error) {
        m_busy.remove();
        m_view.alertMsg(error.text, AlertOptions::error(1500ms));
    };
    m_busy.show();
    // Both outcomes are subscribed to before the change starts, and each takes the busy indicator
    // away. An outcome without that would leave the screen covered.
    m_languageLoad = AppConfig::eventDispatcher().once({Event::COMPLETE, [this] { onLanguageLoaded(); }},
                                                       {IOErrorEvent::IO_ERROR, onError});
    AppConfig::changeLanguage(language);
}

void MainScreenMediator::onLanguageLoaded()
{
    m_busy.remove();
    // Sent after the new texts have loaded, as the screens redraw their labels on this event.
    m_bus.dispatch(AppEvent::CHANGE_LANGUAGE);
    m_view.languageChangeSuccess();
    m_thermometerLink.updateBluetoothMessage();
}

void MainScreenMediator::onToggleAttendanceMode()
{
    // The model takes the new mode before the bus hears of it, so that listeners find the current
    // value.
    m_attendanceModel.toggleMode = m_view.currentToggleMode();
    m_view.removeUserModalGroup();
    m_bus.dispatch(AttendanceEvent::TOGGLE_ATTENDANCE_MODE);
}

void MainScreenMediator::onRedirectToUI(const QString &screenId)
{
    // An open record page is asked over the bus to return to the main page, and the requested
    // screen is not opened. Switching directly would bypass the page's own way of leaving.
    if (m_view.isRecordPageShown())
        m_bus.dispatch(AppEvent::REDIRECT_TO_MAINPAGE, "");
    else
        m_view.switchScreen(screenId);
}

// The data of the user is cleared before the login screen is asked for, so that the next login
// does not start with it. The Bluetooth cleanup is called again in onRemove(), so it has to bear
// repetition.
void MainScreenMediator::onLogout()
{
    m_thermometerLink.removeBluetoothDependencies();
    m_view.removeUserModalGroup();
    m_view.cleanUp();
    m_classModel.clean();
    m_attendanceModel.clearAttendanceData();
    m_attendanceModel.clean();
    m_teacherModel.clean();
    // The loading screen logs in by itself when it finds a user name and password, so these have
    // to go as well.
    m_loginModel.clearLogin();
    m_bus.dispatch(LoadingEvent::PROCEED_LOGIN_VIEW);
}
