/*
 * Chooses one of three fixed frame sizes by system, debugger and screen diagonal.
 */
#include "views/screens/main/scanner/CaptureSize.h"

#include <cmath>

QSize scannerCaptureSize(const DeviceInfo &device, QSize screenPixels)
{
    const bool isIOS = device.system == OperatingSystem::IOS;
    if (isIOS && device.isDebugger)
        return {275, 225};
    // 1536 by 2048 pixels at 264 dpi give 2560 / 264, about 9.7 inches, hence 550 by 450 on iOS.
    const double diagonalInches = std::hypot(screenPixels.width(), screenPixels.height()) / device.screenDpi;
    return isIOS && diagonalInches >= 7 ? QSize(550, 450) : QSize(350, 270);
}
