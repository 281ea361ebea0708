#include "platform/RealDevices.h"

#include "platform/Browser.h"
#include "platform/NetworkHttp.h"
#include "platform/Permissions.h"
#include "platform/SystemClock.h"

Devices realDevices([[maybe_unused]] const DeviceOptions &options)
{
    Devices devices;
    devices.clock = std::make_shared<SystemClock>();
    devices.http = std::make_shared<NetworkHttp>(devices.clock);
    devices.permissions = std::make_shared<DesktopPermissions>();
    devices.browser = std::make_shared<SystemBrowser>();
    return devices;
}
