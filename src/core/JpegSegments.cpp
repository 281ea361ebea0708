#include "core/JpegSegments.h"

#include <QtEndian>

std::vector<JpegSegment> jpegSegments(QByteArrayView bytes)
{
    constexpr uchar lead = 0xFF;
    std::vector<JpegSegment> segments;
    if (!bytes.startsWith("\xFF\xD8"))
        return segments;

    for (QByteArrayView rest = bytes.sliced(2); rest.size() >= 4;) {
        const auto marker = uchar(rest[1]);
        // Encoders may pad between segments.
        if (uchar(rest[0]) != lead || marker == lead) {
            rest = rest.sliced(1);
            continue;
        }
        if (marker == JpegSegment::START_OF_SCAN) {
            segments.push_back({marker, rest.sliced(2)});
            break;
        }
        const int length = qFromBigEndian<quint16>(rest.data() + 2);
        if (length < 2 || 2 + length > rest.size())
            break;
        segments.push_back({marker, rest.sliced(4, length - 2)});
        rest = rest.sliced(2 + length);
    }
    return segments;
}
