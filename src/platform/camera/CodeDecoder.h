#pragma once

#include "framework/Callbacks.h"

#include <QImage>
#include <QStringList>

namespace zbar {
struct zbar_image_scanner_s;
}

/// Reads QR codes and barcodes with ZBar, all of its symbologies on.
class CodeDecoder
{
public:
    CodeDecoder();

    /// The text of every code in the picture, whichever way up it lies.
    QStringList decode(const QImage &picture);

    /// A text that the decoder read by itself, outside decode(). ZBar has no camera of its own and never raises it.
    Callbacks<const QString &> scanned;

private:
    std::unique_ptr<zbar::zbar_image_scanner_s, void (*)(zbar::zbar_image_scanner_s *)> m_scanner;
};
