#pragma once

#include "platform/Platform.h"

struct DeviceOptions
{
    Folders folders;
    /// False when the app was given a data folder, which then holds the key too.
    bool useKeychain = true;
    /// A picture, or a folder of pictures, shown to the app in place of a camera.
    std::optional<QString> cameraPictures;
};

/// The adapters that the app ships with.
Devices realDevices(const DeviceOptions &options);
