#pragma once

#include "platform/camera/GreyPicture.h"

#include <QByteArrayList>

/// zxing-cpp, for the two-dimensional codes that ZBar misses in a poor picture: QR code and PDF417.
///
/// Only those two: with the linear symbologies on, version 1.4 ends the process on some photographs of barcodes.
class ZXingReader
{
public:
    /// The bytes of every code found.
    QByteArrayList read(const GreyPicture &picture) const;
};
