/*
 * Opens and closes the scanner as one unit, and an existing overlay is what counts as open. open()
 * suspends the torch and builds the overlay before the camera starts, because the camera is
 * started on that overlay. displayCamera() waits for the permission, and in one case for a notice
 * as well. removeScanner() ends all that belongs to the opening, including such waits, and also
 * works when nothing is open.
 */
#include "views/screens/main/Scanner.h"

#include "core/AppConfig.h"
#include "core/Manager.h"
#include "events/PopupEvent.h"
#include "platform/Permissions.h"
#include "platform/Platform.h"
#include "views/screens/MainScreen.h"

void Scanner::creationComplete()
{
    change(m_looksActive, isScannerOn() || settings.showsWindow());
}

void Scanner::cleanUp()
{
    m_torch.cleanUp();
    removeScanner();
    m_camera.clearCameraView();
    m_camera.codes().release();
}

void Scanner::applySettings(const ScannerSettings &chosen)
{
    // Compared before the settings are replaced, because the old camera type is gone afterwards.
    if (chosen.cameraType != settings.cameraType)
        m_camera.clearCameraView();
    change(settings, chosen);
    showMode();
}

QString Scanner::symbol() const
{
    if (settings.isFaceMode())
        return m_looksActive ? "scanfaceselected" : "scanface";
    return m_looksActive ? "camerascanconnected" : "camerascan";
}

void Scanner::pressButton()
{
    if (!m_host.currentStatusGoneHome)
        m_host.clearCameraTimeout();
}

void Scanner::tapCameraButton()
{
    if (!m_host.currentStatusGoneHome)
        requestCameraPermission();
}

void Scanner::tapTorchButton()
{
    if (!m_host.currentStatusGoneHome)
        requestCameraPermission(true);
}

void Scanner::initializeScanner()
{
    withPermission([this] {
        if (settings.showsWindow())
            toggleFromHeader();
    });
}

void Scanner::requestCameraPermission(bool isTorch)
{
    withPermission([this, isTorch] { isTorch ? switchTorch() : showBarcodeScanner(); });
}

// Runs the step at once when the permission is there, otherwise after the user has granted it. A
// refusal drops the step. There is one slot for a waiting request, so a newer request takes the
// place of an older one.
void Scanner::withPermission(std::function<void()> step)
{
    if (platform().device.isDebuggerOnX86() || platform().permissions->isGranted(Permission::Camera)) {
        m_permission.cancel();
        step();
        return;
    }
    m_permission = platform().permissions->request(Permission::Camera, [step = std::move(step)](bool isGranted) {
        if (isGranted)
            step();
    });
}

void Scanner::toggleFromHeader()
{
    isScannerOn() ? removeScanner() : open(true);
}

void Scanner::showBarcodeScanner()
{
    isScannerOn() ? removeScanner() : open(false);
}

void Scanner::open(bool isFromHeader)
{
    change(m_looksActive, true);
    m_torch.setSuspended(true);
    showOverlay();
    // The notice appears once in this object's life, on iOS only, and the camera then waits for
    // its OK. An opening from the footer button goes straight to the camera.
    if (Manager::isIOS() && isFromHeader && settings.showsWindow() && !m_hasShownNotice)
        showNotice();
    else
        displayCamera();
}

void Scanner::showOverlay()
{
    m_overlay = makeView<ScannerOverlay>();
    m_whileOpen += m_overlay->previewTappedTwice.add([this] { removeScanner(); });
    m_whileOpen += m_overlay->modeButtonTapped.add([this] { switchMode(); });
    showMode();
    Stage::current().addOverlay(*m_overlay, Stage::Layer::Stage);
}

void Scanner::showNotice()
{
    m_hasShownNotice = true;
    m_notice = &m_host.makeConfirmPopup(0.5, 0.2);
    m_whileOpen += m_notice->once(PopupEvent::OK, [this] { displayCamera(); });
    m_notice->showMessage(AppConfig::uiMsg("Label180"), AppConfig::sysMsg("Text109"), false);
}

void Scanner::displayCamera()
{
    // The step uses the overlay without a check. That holds because removeScanner(), which drops
    // the overlay, also cancels a request that still waits.
    withPermission([this] {
        const bool isFront = settings.usesFrontCamera() && !platform().device.isDebuggerOnX86();
        m_camera.prepare(isFront ? CameraMode::FRONT : CameraMode::BACK);
        showScanner();
        m_overlay->addModeButton();
    });
}

void Scanner::showScanner()
{
    if (!isScannerOn())
        return;
    showMode();
    m_camera.start(*m_overlay);
}

void Scanner::switchMode()
{
    // Anything but "face" turns into "face", and "face" turns into "qrcode". Starting from
    // "barcode" the button gives "face", "qrcode", "face", and does not return to "barcode".
    change(settings.currentScanMode, settings.isFaceMode() ? "qrcode" : "face");
    showMode();
    settings.updateScannerStates();
    restartCameraView();
}

void Scanner::showMode()
{
    m_camera.setFaceMode(settings.isFaceMode());
    if (m_overlay)
        m_overlay->setFaceMode(settings.isFaceMode());
}

void Scanner::removeFaceRecognition()
{
    // The overlay itself stays, so isScannerOn() remains true after this.
    m_camera.stop();
    if (m_overlay)
        m_overlay->removePreview();
}

void Scanner::removeScanner()
{
    // A camera that nobody sees must not go on reading cards, and the torch needs it back.
    removeFaceRecognition();
    m_permission.cancel();
    // The handlers go before the notice is closed, so that closing it cannot start the camera
    // through the OK handler.
    m_whileOpen.clear();
    if (m_notice)
        m_notice->close();
    m_overlay.reset();
    change(m_looksActive, false);
    m_torch.setSuspended(false);
    m_host.setTxtVantorixInputFocus();
}

void Scanner::removeScannerAndShowHide()
{
    removeScanner();
    showIOSBarcodeScanner();
}

void Scanner::showIOSBarcodeScanner()
{
    if (Manager::isIOS() && !platform().device.isDebugger)
        m_camera.codes().attachScanHandler();
}

void Scanner::removeIOSScanner()
{
    if (isScannerOn())
        removeScanner();
    m_camera.codes().detachScanHandler();
}

void Scanner::switchTorch()
{
    // An open scanner has the camera, so the torch button does nothing then.
    if (isScannerOn())
        return;
    // The camera view is given up only on the way to lighting the torch. Switching it off needs no
    // such step.
    if (!m_torch.isLit() && !platform().device.isDebugger)
        m_camera.clearCameraView();
    m_torch.toggle();
}
