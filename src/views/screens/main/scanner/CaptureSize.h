#pragma once

#include "platform/DeviceInfo.h"

/// The size of the scanner's camera frames: small, so that each is searched in a few milliseconds.
QSize scannerCaptureSize(const DeviceInfo &device, QSize screenPixels);
