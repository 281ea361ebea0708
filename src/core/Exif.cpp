#include "core/Exif.h"

#include "core/JpegSegments.h"

#include <QtEndian>

namespace {

/// A number in the block's own byte order; 0 beyond its end.
template <class Number>
Number numberAt(QByteArrayView block, qint64 offset)
{
    if (offset + qint64(sizeof(Number)) > block.size())
        return 0;
    const char *bytes = block.data() + offset;
    return block.startsWith("II") ? qFromLittleEndian<Number>(bytes) : qFromBigEndian<Number>(bytes);
}

ExifBlocks readMainDirectory(QByteArrayView block)
{
    constexpr qint64 entryLength = 12;
    constexpr int shortType = 3;
    constexpr int longType = 4;

    ExifBlocks exif;
    const qint64 directory = numberAt<quint32>(block, 4);
    const int count = numberAt<quint16>(block, directory);
    for (int index = 0; index < count; ++index) {
        const qint64 entry = directory + 2 + index * entryLength;
        const auto tag = numberAt<quint16>(block, entry);
        const int type = numberAt<quint16>(block, entry + 2);
        const bool isOneValue = numberAt<quint32>(block, entry + 4) == 1;
        if (isOneValue && type == shortType)
            exif.tags.insert(tag, numberAt<quint16>(block, entry + 8));
        else if (isOneValue && type == longType)
            exif.tags.insert(tag, numberAt<quint32>(block, entry + 8));
    }
    return exif;
}

} // namespace

std::optional<ExifBlocks> ExifBlocks::read(QByteArrayView jpeg)
{
    constexpr QByteArrayView signature("Exif\0\0", 6);
    for (const JpegSegment &segment : jpegSegments(jpeg)) {
        if (segment.marker == JpegSegment::APP1 && segment.content.startsWith(signature))
            return readMainDirectory(segment.content.sliced(signature.size()));
    }
    return std::nullopt;
}
