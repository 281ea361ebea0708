#pragma once

#include "framework/Callbacks.h"
#include "platform/camera/ZBarReader.h"
#include "platform/camera/ZXingReader.h"

#include <QImage>
#include <QStringList>

/// Reads QR codes, PDF417 and barcodes: ZBar first, and where it finds nothing zxing-cpp for the two-dimensional
/// codes, which it reads in many pictures that are too blurred, dark, small or slanted for ZBar.
class CodeDecoder
{
public:
    /// The text of every code in the picture, whichever way up it lies.
    QStringList decode(const QImage &picture);

    /// A text that the decoder read by itself, outside decode(). Neither library has a camera of its own, so it is
    /// never raised.
    Callbacks<const QString &> scanned;

private:
    ZBarReader m_zbar;
    ZXingReader m_zxing;
};
