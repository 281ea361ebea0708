#include "core/DeviceType.h"

#include "platform/Platform.h"

int DeviceType::currentDevice()
{
    const DeviceInfo &device = platform().device;
    const int longerSide = std::max(device.screenSize.width(), device.screenSize.height());
    if (longerSide <= 480)
        return device.hasGeolocation ? IPHONE : IPODTOUCH;
    return longerSide <= 960 ? IPHONE_4 : IPAD;
}
