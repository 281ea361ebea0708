#pragma once

#include "platform/camera/GreyPicture.h"

#include <QByteArrayList>

#include <memory>

namespace zbar {
struct zbar_image_scanner_s;
}

/// ZBar, with each symbology that a card or a book may carry, and the EAN add-ons left out.
class ZBarReader
{
public:
    ZBarReader();

    /// The bytes of every code found, in ZBar's order.
    QByteArrayList read(const GreyPicture &picture);

private:
    std::unique_ptr<zbar::zbar_image_scanner_s, void (*)(zbar::zbar_image_scanner_s *)> m_scanner;
};
