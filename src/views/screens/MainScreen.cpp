/*
 * Ties the parts of the frame together: taps and scans come in here, and go out as events or as
 * calls on the members. creationComplete starts the first screen, the wedge field, the scanner and
 * the idle timer, and cleanUp stops the timers and takes down what is open. The busy indicator is
 * shared through a list of numbered holds, while alerts and the confirm box have one slot each,
 * where a new one replaces the old.
 */
#include "views/screens/MainScreen.h"

#include "core/AppConfig.h"
#include "core/Screens.h"
#include "events/AppEvent.h"
#include "platform/Platform.h"
#include "views/screens/LevelClassScreen.h"
#include "views/screens/VisualCheckScreen.h"

void MainScreen::creationComplete()
{
    m_navigator.showFirstScreen();
    m_wedgeField.creationComplete();
    m_scanner.creationComplete();
    startIdleTimer();
}

void MainScreen::updateLanguage()
{
    m_wedgeField.updateLanguage();
}

void MainScreen::cleanUp()
{
    m_navigator.clear();
    // The timers' callbacks use this screen, so none may stay pending after the clean-up.
    m_idleTimer.cancel();
    m_wefiePrompt.cancel();
    m_thermometerButton.cleanUp();
    m_wedgeField.cleanUp();
    m_scanner.cleanUp();
    m_header.cleanUp();
    m_alertBar.clearTimeout();
    removeUserModalGroup();
    removeSettingModalGroup();
    removeMessage();
    removeSpinner();
    closeConfirmPopup();
    m_sounds.cleanUp();
}

// Has an effect only while the visual check screen is the active one, so the switch to it has to
// come first.
void MainScreen::setIsFromChildrenLists(bool value)
{
    if (auto *visualCheck = qobject_cast<VisualCheckScreen *>(activeScreen())) {
        visualCheck->fromChildListing = value;
        visualCheck->loadChildImage();
    }
}

void MainScreen::clearCameraTimeout()
{
    if (activeScreen())
        activeScreen()->clearCameraTimeout();
}

void MainScreen::tapLogo()
{
    if (currentStatusGoneHome)
        return;
    if (!qobject_cast<LevelClassScreen *>(activeScreen())) {
        dispatch(AppEvent::REDIRECT_TO_UI, Screens::LEVEL_CLASS_SCREEN);
        return;
    }
    // A delayed scanner start still pending would otherwise undo a toggle that has just switched
    // the scanner off.
    clearCameraTimeout();
    if (scannerSettings().showsWindow())
        m_scanner.toggleFromHeader();
    dispatch(AttendanceEvent::PROCESS_PENDING_LOG_ITEMS_MANUALLY);
}

void MainScreen::tapTeacher()
{
    dispatch(AttendanceEvent::PROCESS_PENDING_LOG_ITEMS_MANUALLY);
    m_userMenu.open();
}

void MainScreen::alertMsg(const QString &message, const AlertOptions &options)
{
    // The old removal timer has to go first, or it would take the new alert away early: after an
    // error shown at 0 s with 3 s to stay, an alert shown at 2 s would vanish at 3 s. While the
    // photo viewer is open, the old alert goes but no new one appears.
    m_alertBar.clearTimeout();
    m_alertBar.remove();
    if (!isPhotoViewerOpen)
        m_alertBar.show(message, options, isSettingModalOpen() ? Stage::Layer::RootView : Stage::Layer::PopUp);
}

Subscription MainScreen::holdSpinner(const QString &message)
{
    // Holds are told apart by number, since two of them may carry the same message. The count
    // never restarts, so an old hold cannot release a newer one.
    const int number = ++m_lastSpinnerHold;
    m_spinnerHolds->push_back({number, message});
    showSpinner(message);
    // The weak pointer expires with the screen, so a hold that ends later does not touch the
    // destroyed object.
    return Subscription::endingWith([this, number, holds = std::weak_ptr(m_spinnerHolds)] {
        if (!holds.expired())
            releaseSpinner(number);
    });
}

void MainScreen::releaseSpinner(int hold)
{
    // With hold 1 "A" and hold 2 "B", ending 1 leaves "B" on show, while ending 2 first brings "A"
    // back. A number already cleared by removeSpinner erases nothing.
    std::erase_if(*m_spinnerHolds, [hold](const SpinnerHold &each) { return each.number == hold; });
    if (m_spinnerHolds->empty())
        m_spinner.reset();
    else
        showSpinner(m_spinnerHolds->back().message);
}

void MainScreen::removeSpinner()
{
    m_spinnerHolds->clear();
    m_spinner.reset();
}

void MainScreen::showSpinner(const QString &message)
{
    // One step of a flow follows another with the same message; a new indicator would start to fade in again.
    if (!m_spinner || m_spinner->message() != message)
        m_spinner = StatusSpinner::show(message, true, Stage::Layer::Stage);
}

ConfirmPopUp &MainScreen::makeConfirmPopup(double widthShare, double heightShare)
{
    // The returned reference is good only until the slot is refilled or closed.
    m_popUpConfirm = ConfirmPopUp::make(widthShare, heightShare);
    return *m_popUpConfirm;
}

void MainScreen::setWefieCamera()
{
    ConfirmPopUp &prompt = makeConfirmPopup(0.7, 0.35);
    prompt.showMessage({}, AppConfig::sysMsg("Text110"), false, false, true);
    prompt.bigFont(0xFF6600);
    m_wefiePrompt = platform().clock->after(1s, [this] {
        // The box goes before the event, so it is no longer in the slot when the camera is asked
        // for.
        closeConfirmPopup();
        dispatch(AppEvent::SHOW_WEFIE_CAMERA);
    });
}

void MainScreen::cancelWefiePrompt()
{
    m_wefiePrompt.cancel();
    closeConfirmPopup();
}

void MainScreen::refuse(const QString &message)
{
    playErrorSound();
    alertMsg(message, AlertOptions::error());
}

// A touch begins the 25 seconds of the idle timer afresh.
void MainScreen::touched()
{
    startIdleTimer();
    m_wedgeField.onScreenTouched();
}

void MainScreen::startIdleTimer()
{
    m_idleTimer = platform().frameClock.after(25s, [this] { dispatch(AttendanceEvent::PROCESS_UPON_UI_IDLE); });
}

void MainScreen::processScannedId(int childId)
{
    AttendanceEvent scan(AttendanceEvent::GET_STUDENT_CLASSES);
    scan.childId = childId;
    handOver(scan);
}

void MainScreen::processScannedUsername(const QString &username)
{
    AttendanceEvent scan(AttendanceEvent::GET_STUDENT_CLASSES);
    scan.username = username;
    handOver(scan);
}

void MainScreen::handOver(const AttendanceEvent &scan)
{
    // Closed before the dispatch, so that a box put up in answer to the scan stays.
    closeConfirmPopup();
    playScanSound();
    dispatch(scan);
}

void MainScreen::languageChangeSuccess()
{
    removeUserModalGroup();
    updateLanguage();
}
