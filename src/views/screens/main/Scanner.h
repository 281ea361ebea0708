#pragma once

#include "views/screens/main/ScannerSettings.h"
#include "views/screens/main/scanner/ScannerCamera.h"
#include "views/screens/main/scanner/ScannerOverlay.h"
#include "views/screens/main/scanner/TorchButton.h"

#include <QPointer>

class ConfirmPopUp;
class MainScreen;

/// The camera scanner of codes and faces: when it opens and closes, and the footer's camera and torch buttons.
class Scanner : public UiView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString symbol READ symbol NOTIFY changed)
    Q_PROPERTY(bool isActive MEMBER m_looksActive NOTIFY changed)
    Q_PROPERTY(TorchButton *torchButton READ torchButton CONSTANT)

public:
    explicit Scanner(MainScreen &host) : m_host(host), m_camera(host) {}

    void creationComplete() override;
    void cleanUp() override;

    /// Replaces the settings without storing them. Another camera takes effect at the next opening.
    void applySettings(const ScannerSettings &chosen);

    // The footer buttons
    QString symbol() const;
    TorchButton *torchButton() { return &m_torch; }
    Q_INVOKABLE void pressButton();
    Q_INVOKABLE void tapCameraButton();
    Q_INVOKABLE void tapTorchButton();

    // Opening
    bool isScannerOn() const { return m_overlay != nullptr; }
    /// Asks for the permission, and opens the scanner when the settings say that it opens by itself.
    void initializeScanner();
    /// Asks for the permission, then toggles the scanner or the torch.
    void requestCameraPermission(bool isTorch = false);
    void toggleFromHeader();
    /// Opens the scanner when it is closed, and closes it when it is open.
    void showBarcodeScanner();
    void showScanner();

    // Closing
    /// Stops the camera and takes its picture out of the overlay.
    void removeFaceRecognition();
    void removeScanner();
    void removeScannerAndShowHide();

    // Letting the next code or face through
    void restartCameraView() { m_camera.rearm(); }
    void returnScannerEvent() { restartCameraView(); }
    void showIOSBarcodeScanner();
    /// Makes way for the selfie, which needs the camera and must not be interrupted by a card.
    void removeIOSScanner();

    ScannerSettings settings;

private:
    void withPermission(std::function<void()> step);
    void open(bool isFromHeader);
    void showOverlay();
    void showNotice();
    void displayCamera();
    void switchMode();
    void showMode();
    void switchTorch();

    MainScreen &m_host;
    TorchButton m_torch;
    ViewPtr<ScannerOverlay> m_overlay;
    ScannerCamera m_camera;
    bool m_looksActive = false;
    bool m_hasShownNotice = false;
    QPointer<ConfirmPopUp> m_notice;
    Subscription m_permission;
    Subscriptions m_whileOpen;
};
