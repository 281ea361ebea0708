#pragma once

#include <QByteArrayView>

#include <vector>

/// One of the labelled blocks that a JPEG file is made of.
struct JpegSegment
{
    static constexpr uchar APP1 = 0xE1;
    /// The pixels. Its content is the whole rest of the file.
    static constexpr uchar START_OF_SCAN = 0xDA;

    uchar marker;
    QByteArrayView content;
};

/// The segments up to the pixels, or as far as the bytes make sense; empty for bytes that are no JPEG file.
std::vector<JpegSegment> jpegSegments(QByteArrayView bytes);
