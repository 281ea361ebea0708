#pragma once

#include "platform/camera/GreyPicture.h"

#include <QByteArray>
#include <QList>
#include <QRect>

/// A code as ZBar reads it.
struct ZBarCode
{
    /// Where the code declares a character set that ZBar knows, such as ISO 8859-5 or Shift JIS, its text in UTF-8;
    /// otherwise its bytes as they stand, also where it declares one that ZBar does not know, such as GB 2312.
    QByteArray bytes;
    bool isQrCode = false;
    /// Where in the picture it lies: the smallest rectangle around the points that ZBar gives for it.
    QRect area;
};

/// ZBar, with each symbology that a card or a book may carry, and the EAN add-ons left out.
class ZBarReader
{
public:
    /// Every code found, in ZBar's order. Each picture is read by a scanner of its own, that knows nothing of the
    /// pictures before it.
    QList<ZBarCode> read(const GreyPicture &picture) const;
};
