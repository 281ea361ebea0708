#pragma once

#include "framework/Current.h"
#include "platform/Clock.h"
#include "platform/DeviceInfo.h"
#include "platform/Folders.h"
#include "platform/FrameClock.h"
#include "platform/KeyValueStore.h"
#include "platform/Keyboard.h"
#include "platform/Lifecycle.h"
#include "platform/Worker.h"
#include "platform/camera/FrameDecoder.h"

class BluetoothCentral;
class Browser;
class Cameras;
class Http;
class Permissions;
class Secrets;
class SoundPlayer;
class Torch;

/// The adapters that a test replaces. Making one costs nothing: each opens its device on first use.
struct Devices
{
    std::shared_ptr<Clock> clock;
    std::shared_ptr<Http> http;
    std::shared_ptr<Permissions> permissions;
    std::shared_ptr<Browser> browser;

    std::shared_ptr<Secrets> secrets;

    std::shared_ptr<SoundPlayer> sound;

    std::shared_ptr<Cameras> cameras;
    std::shared_ptr<Torch> torch;
    /// Makes the scanner's decoder, one for each main screen.
    std::function<std::unique_ptr<FrameDecoder>()> codeDecoders = makeCodeDecoder;

    std::shared_ptr<BluetoothCentral> bluetooth;
};

/// Everything that the running app has of its device.
class Platform : public Current<Platform>, public Devices
{
public:
    Platform(DeviceInfo device, Folders folders, Devices devices)
        : Devices(std::move(devices)), device(std::move(device)), folders(std::move(folders)),
          store(this->folders.storage), frameClock(*clock, lifecycle)
    {}

    DeviceInfo device;
    Folders folders;
    KeyValueStore store;
    Lifecycle lifecycle;
    Keyboard keyboard{*clock};
    FrameClock frameClock;
    /// For reading, writing and decoding files without holding up the screen.
    Worker worker;
    /// The threads whose last jobs still run after their owners went, waited for when the app ends.
    RetiredWorkers retiredWorkers;
};

inline Platform &platform()
{
    return Platform::current();
}
