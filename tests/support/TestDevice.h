#pragma once

#include "platform/Platform.h"
#include "support/CountingHttp.h"
#include "support/FakeBluetoothCentral.h"
#include "support/FakeBrowser.h"
#include "support/FakeCameras.h"
#include "support/FakeClock.h"
#include "support/FakePermissions.h"
#include "support/FakeSoundPlayer.h"
#include "support/FakeTorch.h"
#include "support/Testing.h"

#include <QTemporaryDir>

/// A tablet for one test: temporary folders, fake time and devices, real HTTP. It outlives the apps started on it.
class TestDevice
{
public:
    TestDevice();

    /// The platform of one run of the app. Change info and folders before asking for it.
    std::unique_ptr<Platform> makePlatform() const { return std::make_unique<Platform>(info, folders, devices()); }
    Devices devices() const;

    /// Runs the event loop until all that can answer without time passing has answered.
    void settle();
    /// Lets time pass, settling after every timer.
    void advance(std::chrono::milliseconds duration);

    QTemporaryDir dataDir;
    DeviceInfo info{.deviceId = "tablet"};
    Folders folders = Folders::below(dataDir.path());
    /// How many transfers the server holds unanswered on purpose; settling does not wait for those.
    std::function<int()> stalledTransfers = [] { return 0; };
    /// When set, the app gets these in place of the fake cameras.
    std::shared_ptr<Cameras> realCameras;
    /// When set, the app's scanner decodes with these in place of the real decoders.
    std::function<std::unique_ptr<FrameDecoder>()> codeDecoders;

    const std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
    const std::shared_ptr<CountingHttp> http = std::make_shared<CountingHttp>(clock);
    const std::shared_ptr<FakePermissions> permissions = std::make_shared<FakePermissions>();
    const std::shared_ptr<FakeBrowser> browser = std::make_shared<FakeBrowser>();
    const std::shared_ptr<FakeSoundPlayer> sound = std::make_shared<FakeSoundPlayer>();
    const std::shared_ptr<FakeCameras> cameras = std::make_shared<FakeCameras>(clock);
    const std::shared_ptr<FakeTorch> torch = std::make_shared<FakeTorch>();
    /// False: the app is given no torch at all.
    bool hasTorch = true;
    const std::shared_ptr<FakeBluetoothCentral> bluetooth = std::make_shared<FakeBluetoothCentral>();
};
