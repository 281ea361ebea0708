#pragma once

#include "framework/Callbacks.h"

#include <QImage>
#include <QStringList>

#include <memory>

/// Reads the codes in a camera frame. One thread at a time may use it, and it need not be the one that made it.
class FrameDecoder
{
public:
    virtual ~FrameDecoder() = default;

    /// The text of every code in the frame, whichever way up it lies.
    virtual QStringList decode(const QImage &frame) = 0;
    /// A text that the decoder read by itself, outside decode(); added to and raised on the application thread only.
    virtual Callbacks<const QString &> &scanned() = 0;
};

/// ZBar and zxing-cpp, as the device reads its cards.
std::unique_ptr<FrameDecoder> makeCodeDecoder();
