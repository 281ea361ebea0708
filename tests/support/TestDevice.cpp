#include "support/TestDevice.h"

#include "platform/Secrets.h"

TestDevice::TestDevice() = default;

Devices TestDevice::devices() const
{
    Devices devices;
    devices.clock = clock;
    devices.http = http;
    devices.permissions = permissions;
    devices.browser = browser;
    devices.sound = sound;
    devices.secrets = std::make_shared<Secrets>(folders.storage, false);
    devices.cameras = realCameras ? realCameras : cameras;
    devices.torch = torch;
    devices.bluetooth = bluetooth;
    return devices;
}

void TestDevice::settle()
{
    const auto isAtRest = [this] { return !PendingWork::exists() && http->openCount() == stalledTransfers(); };
    if (!pumpUntil(isAtRest))
        ADD_FAILURE() << "The app did not come to rest; open transfers: " << http->openCount();
}

void TestDevice::advance(std::chrono::milliseconds duration)
{
    settle();
    clock->advance(duration, [this] { settle(); });
}
