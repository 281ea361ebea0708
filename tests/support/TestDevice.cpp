/*
 * Hands the fakes to the app and keeps its work in step with the fake clock. The fakes are shared
 * by all runs on this device, so their state outlasts a restart of the app.
 */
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
    // Without a replacement, the default in Devices stays as it is.
    if (codeDecoders)
        devices.codeDecoders = codeDecoders;
    if (hasTorch)
        devices.torch = torch;
    devices.bluetooth = bluetooth;
    return devices;
}

void TestDevice::settle()
{
    const auto isAtRest = [this] {
        // A held transfer that the app has just given up must not pass for the one that it opened next.
        const int stalled = stalledTransfers();
        // With two transfers open and one held by the server, the other is still under way, so the
        // app is not at rest.
        return !PendingWork::exists() && http->openCount() == stalled && (stalled == 0 || !http->isClosing());
    };
    if (!pumpUntil(isAtRest)) {
        ADD_FAILURE() << "The app did not come to rest; open transfers: " << http->openCount()
                      << ", held by the server: " << stalledTransfers()
                      << ", background work pending: " << (PendingWork::exists() ? "yes" : "no")
                      << ", just closed: " << (http->isClosing() ? "yes" : "no") << "\n"
                      << qPrintable(http->openTransfers().join('\n'));
    }
}

void TestDevice::advance(std::chrono::milliseconds duration)
{
    // Work already pending may start timers, and these must count from the present time, before it
    // moves.
    settle();
    clock->advance(duration, [this] { settle(); });
}
