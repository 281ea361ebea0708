#pragma once

#include <QList>
#include <QString>

/// The teacher's choices for scanning, in the words in which they are stored.
struct ScannerSettings
{
    bool isFaceMode() const { return currentScanMode == "face"; }
    bool showsWindow() const { return cameraWindow == "show"; }
    bool usesFrontCamera() const { return cameraType == "front"; }
    bool needsVisualCheck() const { return isVisualCheckRequired.toLower() == "yes"; }

    /// Stores all five.
    void updateScannerStates() const;

    /// "barcode", "qrcode" or "face"
    QString currentScanMode = "barcode";
    /// "show" or "hide"
    QString cameraWindow = "hide";
    /// "front" or "back"
    QString cameraType = "back";
    /// "yes" or "no"
    QString isVisualCheckRequired = "yes";
    /// The class types that the level and class screen lists.
    QList<int> classTypesSelected;
};
