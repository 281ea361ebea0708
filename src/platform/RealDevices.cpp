/*
 * Assembles the set of adapters for running on a desktop. The options decide where secrets are
 * kept, whether the keychain is used and which cameras serve; the decoder factory keeps the
 * default from Devices.
 */
#include "platform/RealDevices.h"

#include "platform/Browser.h"
#include "platform/MediaSoundPlayer.h"
#include "platform/NetworkHttp.h"
#include "platform/Permissions.h"
#include "platform/Secrets.h"
#include "platform/SystemClock.h"
#include "platform/bluetooth/RadioCentral.h"
#include "platform/camera/MultimediaCameras.h"
#include "platform/camera/MultimediaTorch.h"
#include "platform/camera/PictureCameras.h"

Devices realDevices(const DeviceOptions &options)
{
    Devices devices;
    // Set first because the HTTP adapter and the picture cameras are given this pointer below;
    // before this line it is null.
    devices.clock = std::make_shared<SystemClock>();
    devices.http = std::make_shared<NetworkHttp>(devices.clock);
    devices.permissions = std::make_shared<DesktopPermissions>();
    devices.browser = std::make_shared<SystemBrowser>();
    devices.sound = std::make_shared<MediaSoundPlayer>();
    devices.secrets = std::make_shared<Secrets>(options.folders.storage, options.useKeychain);
    // Pictures in the options replace the multimedia cameras; the torch is the same either way.
    if (options.cameraPictures)
        devices.cameras = std::make_shared<PictureCameras>(*options.cameraPictures, devices.clock);
    else
        devices.cameras = std::make_shared<MultimediaCameras>();
    devices.torch = std::make_shared<MultimediaTorch>();
    devices.bluetooth = std::make_shared<RadioCentral>();
    return devices;
}
