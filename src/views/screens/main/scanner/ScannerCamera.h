#pragma once

#include "core/CameraView.h"
#include "views/screens/main/scanner/CodeReader.h"
#include "views/screens/main/scanner/FaceFinder.h"

class ScannerOverlay;

/// The scanner's camera view, with the two searches that its frames go to.
class ScannerCamera
{
public:
    explicit ScannerCamera(MainScreen &host);

    /// Keeps the camera that it has, or else looks for the one with that index.
    void prepare(int cameraIndex);
    /// The frames run, and show in the overlay, until stop().
    void start(ScannerOverlay &overlay);
    void stop();
    /// Lets go of the camera, so that the next prepare() chooses anew.
    void clearCameraView() { m_view.clear(); }

    void setFaceMode(bool isFaceMode);
    /// Lets the next code, or in face mode the next face, through.
    void rearm();

    CodeReader &codes() { return m_codes; }

private:
    CameraView m_view;
    CodeReader m_codes;
    FaceFinder m_faces;
    Subscriptions m_searches;
    Subscription m_preview;
};
