#pragma once

#include "events/AttendanceEvent.h"
#include "views/screens/main/AlertBar.h"
#include "views/screens/main/BusyIndicator.h"
#include "views/screens/main/MainHeader.h"
#include "views/screens/main/Navigator.h"
#include "views/screens/main/ScanGate.h"
#include "views/screens/main/Scanner.h"
#include "views/screens/main/SettingsPanel.h"
#include "views/screens/main/SoundBoard.h"
#include "views/screens/main/TemperatureInput.h"
#include "views/screens/main/ThermometerButton.h"
#include "views/screens/main/UserMenu.h"
#include "views/screens/main/WedgeField.h"
#include "views/screens/main/WedgeInput.h"
#include "views/screens/photo/PhotoCapture.h"
#include "views/ui/popup/ConfirmPopUp.h"
#include "views/ui/popup/StatusSpinner.h"

/// The frame of all work after a login: header, footer and the child screen between them, with the services that the
/// child screens share. It hands the work to its members, and raises their events on itself for its mediator.
class MainScreen : public UiView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(MainHeader *header READ header CONSTANT)
    Q_PROPERTY(UiView *activeScreen READ activeScreen NOTIFY changed)
    Q_PROPERTY(ThermometerButton *thermometerButton READ thermometerButton CONSTANT)
    Q_PROPERTY(WedgeField *wedgeField READ wedgeField CONSTANT)

    Q_PROPERTY(Scanner *scanner READ scanner CONSTANT)

public:
    // Page states. Mind that CLASS_LIST is read while the level and class screen shows, but opens the children list
    // when it is written; "" is the other way round.
    static constexpr auto CLASS_LIST = "classList";
    static constexpr auto CHILD_SUMMARY = "childSummary";
    static constexpr auto VISUALCHECK_PAGE = "visualCheckPage";
    static constexpr auto REMARKS_PAGE = "remarksPage";

    void creationComplete() override;
    void updateLanguage() override;
    void cleanUp() override;

    // Pages
    /// None until the first switch.
    Text selectedState() const { return m_navigator.selectedState(); }
    void setSelectedState(const QString &state) { m_navigator.setSelectedState(state); }
    void switchScreen(const QString &screenId) { m_navigator.switchScreen(screenId); }
    bool isRecordPageShown() const { return m_navigator.isRecordPageShown(); }
    ChildScreen *activeScreen() const { return m_navigator.activeScreen(); }
    void setIsFromChildrenLists(bool value);
    void clearCameraTimeout();
    /// The shown screen is about to go.
    Callbacks<> leavingPage;

    // Header
    MainHeader *header() { return &m_header; }
    TeacherPtr teacher() const { return m_header.teacher(); }
    void setTeacher(const TeacherPtr &teacher) { m_header.setTeacher(teacher); }
    void setUIHasChanges(bool value) { m_header.setUIHasChanges(value); }
    Q_INVOKABLE void tapLogo();
    Q_INVOKABLE void tapTeacher();

    // Alerts, the busy indicator and the message box
    void alertMsg(const QString &message, const AlertOptions &options = {});
    void updateAlertMessage(const QString &message) { m_alertBar.updateMessage(message); }
    void removeMessage() { m_alertBar.remove(); }
    void clearMessageTimeout() { m_alertBar.clearTimeout(); }
    /// Shows the modal busy indicator for as long as the hold lives. Holds of several users overlap: the indicator
    /// shows the message of the newest, and goes with the last. Users hold it through a BusyIndicator.
    Subscription holdSpinner(const QString &message);
    /// Takes the indicator away whoever holds it; the holds that are left then do nothing.
    void removeSpinner();
    /// Puts a new box of these shares of the stage into the one slot, which a scan empties.
    ConfirmPopUp &makeConfirmPopup(double widthShare, double heightShare);
    void closeConfirmPopup() { m_popUpConfirm.reset(); }

    // Photos
    /// Asks the fetching person to look at the camera, and a second later raises SHOW_WEFIE_CAMERA.
    void setWefieCamera();
    bool isWefiePromptShown() const { return m_wefiePrompt.isActive(); }
    void cancelWefiePrompt();
    /// A capture ends, unanswered, with the page that started it or when a scan finds a child.
    PhotoCapture &photoCapture() { return m_photoCapture; }

    // Sounds
    void playScanSound() { m_sounds.playScanSound(); }
    void playErrorSound() { m_sounds.playErrorSound(); }
    void playGreetingSound(const QString &name) { m_sounds.playGreetingSound(name); }
    void closeSoundGreeting() { m_sounds.closeSoundGreeting(); }
    /// The error tone with the message in the error style.
    void refuse(const QString &message);

    // The idle timer
    Q_INVOKABLE void touched();
    void startIdleTimer();
    void removeIdleTimer() { m_idleTimer.cancel(); }

    // Scans
    void processScannedId(int childId);
    void processScannedUsername(const QString &username);
    ScanGate &scanGate() { return m_scanGate; }

    // Temperatures and the keyboard wedge
    ThermometerButton *thermometerButton() { return &m_thermometerButton; }
    TemperatureInput &temperatureInput() { return m_temperatureInput; }
    Text appState() const { return m_thermometerButton.appState(); }
    void setCurrentAppState(const Text &state) { m_thermometerButton.setCurrentAppState(state); }
    void updateAppStateIcon() { m_thermometerButton.updateAppStateIcon(); }
    void thermometerIsConnected(bool isConnected, bool isPinky = false)
    {
        m_thermometerButton.showConnection(isConnected, isPinky);
    }
    void onProcessScanTemperature(const QString &value) { m_temperatureInput.takeThermometerReading(value); }
    void keyboardDetect(unsigned keyCode) { m_wedge.keyboardDetect(keyCode); }
    WedgeField *wedgeField() { return &m_wedgeField; }
    void startTxtIdleTimer() { m_wedgeField.startRefocusTimer(); }
    void removetxtIdleTimer() { m_wedgeField.removeRefocusTimer(); }
    void setTxtVantorixInputFocus() { m_wedgeField.takeFocus(); }

    // The camera scanner
    Scanner *scanner() { return &m_scanner; }
    const ScannerSettings &scannerSettings() const { return m_scanner.settings; }
    void setScannerSettings(const ScannerSettings &settings) { m_scanner.applySettings(settings); }
    bool isScannerOn() const { return m_scanner.isScannerOn(); }
    void initializeScanner() { m_scanner.initializeScanner(); }
    void requestCameraPermission(bool isTorch = false) { m_scanner.requestCameraPermission(isTorch); }
    void showScanner() { m_scanner.showScanner(); }
    void showBarcodeScanner() { m_scanner.showBarcodeScanner(); }
    void removeScanner() { m_scanner.removeScanner(); }
    void removeFaceRecognition() { m_scanner.removeFaceRecognition(); }
    void removeScannerAndShowHide() { m_scanner.removeScannerAndShowHide(); }
    void restartCameraView() { m_scanner.restartCameraView(); }
    void returnScannerEvent() { m_scanner.returnScannerEvent(); }
    void showIOSBarcodeScanner() { m_scanner.showIOSBarcodeScanner(); }
    void removeIOSScanner() { m_scanner.removeIOSScanner(); }

    // The user menu and the settings
    QString currentToggleMode() const { return m_header.toggleMode(); }
    void setClassTypes(const ClassTypeList &classTypes) { m_settingsPanel.setClassTypes(classTypes); }
    SettingsPanel &settingsPanel() { return m_settingsPanel; }
    bool isSettingModalOpen() { return m_settingsPanel.isOpen(); }
    void removeSettingModalGroup() { m_settingsPanel.close(); }
    void removeUserModalGroup() { m_userMenu.close(); }
    void languageChangeSuccess();

    /// A departure is being entered on the record screen; the footer, the logo and the settings wait for its end.
    bool currentStatusGoneHome = false;
    bool isPhotoViewerOpen = false;
    bool showStaffLists = true;
    bool showRecentLists = true;

private:
    void handOver(const AttendanceEvent &scan);
    void showSpinner(const QString &message);
    void releaseSpinner(int hold);

    AlertBar m_alertBar;
    SoundBoard m_sounds;
    ScanGate m_scanGate;
    MainHeader m_header;
    ThermometerButton m_thermometerButton{*this};
    TemperatureInput m_temperatureInput{*this};
    WedgeInput m_wedge{*this};
    WedgeField m_wedgeField{*this};
    UserMenu m_userMenu{*this};
    SettingsPanel m_settingsPanel{*this};

    Scanner m_scanner{*this};

    Navigator m_navigator{*this};
    ViewPtr<StatusSpinner> m_spinner;
    struct SpinnerHold
    {
        int number;
        QString message;
    };
    /// The oldest first. Shared with the holds, which may outlive the screen.
    std::shared_ptr<std::vector<SpinnerHold>> m_spinnerHolds = std::make_shared<std::vector<SpinnerHold>>();
    int m_lastSpinnerHold = 0;
    ViewPtr<ConfirmPopUp> m_popUpConfirm;
    Timer m_idleTimer;
    Timer m_wefiePrompt;
    PhotoCapture m_photoCapture;
};
