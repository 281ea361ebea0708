#pragma once

#include "views/UiView.h"
#include "views/screens/main/ScannerSettings.h"

class MainScreen;

/// The camera scanner of codes and faces.
class Scanner : public UiView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    explicit Scanner(MainScreen &) {}

    /// Replaces the settings without storing them. Another camera takes effect at the next opening.
    void applySettings(const ScannerSettings &chosen) { change(settings, chosen); }

    bool isScannerOn() const { return false; }
    void initializeScanner() {}
    void toggleFromHeader() {}
    void showBarcodeScanner() {}
    void removeScanner() {}
    void removeFaceRecognition() {}
    void removeScannerAndShowHide() {}
    void restartCameraView() {}
    void returnScannerEvent() {}
    void showIOSBarcodeScanner() {}
    void removeIOSScanner() {}

    ScannerSettings settings;
};
