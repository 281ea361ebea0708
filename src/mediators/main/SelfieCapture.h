#pragma once

#include "mediators/main/MainScreenPart.h"
#include "views/screens/photo/PhotoCapture.h"

/// Takes the photo of the person who fetches a child, for the screen that asked for it and for no other.
///
/// Until the shutter is pressed, another child's card or a page change ends the selfie. From then on, scans wait the
/// few seconds until the photo is with its departure.
class SelfieCapture : public MainScreenPart
{
public:
    using MainScreenPart::MainScreenPart;

    void start();
    void stop();

private:
    void showWefieCamera();
    void onTaken();
    void onEnd(const PhotoCapture::Result &result);
    void abandon();
    void release();

    bool m_isRunning = false;
    Subscription m_scansHeld;
};
