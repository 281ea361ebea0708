#pragma once

#include "platform/camera/GreyPicture.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

/// A code as zxing-cpp reads it.
struct ZXingCode
{
    QByteArray bytes;
    /// The text in the character set that the code declares; none for a code that declares none.
    std::optional<QString> declaredText;
};

/// zxing-cpp, for the two-dimensional codes that ZBar misses in a poor picture: QR code and PDF417.
///
/// Only those two: with the linear symbologies on, version 1.4 ends the process on some photographs of barcodes.
class ZXingReader
{
public:
    /// Every QR code and PDF417 found.
    QList<ZXingCode> read(const GreyPicture &picture) const;

    /// Every QR code found.
    QList<ZXingCode> readQrCodes(const GreyPicture &picture) const;
};
