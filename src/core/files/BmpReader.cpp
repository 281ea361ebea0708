/*
 * Takes the offset of the rows, the width and the height from the header, checks them against the
 * number of bytes, and only then lets QImage read the rows.
 */
#include "core/files/BmpReader.h"

#include <QtEndian>

namespace {

constexpr int rowsOffsetField = 10;
constexpr int widthField = 18;
constexpr int heightField = 22;

/// 0 beyond the end of the file.
qint64 fieldAt(const QByteArray &bytes, int offset)
{
    return offset + 4 <= bytes.size() ? qFromLittleEndian<qint32>(bytes.constData() + offset) : 0;
}

} // namespace

QImage readBmp(const QByteArray &bytes)
{
    const qint64 rowsOffset = fieldAt(bytes, rowsOffsetField);
    const qint64 width = fieldAt(bytes, widthField);
    const qint64 height = fieldAt(bytes, heightField);
    // Rows are padded to a multiple of 4 bytes: a width of 5 gives 15 + 1 = 16, and 6 gives 18 + 2
    // = 20.
    const qint64 rowLength = width * 3 + width % 4;
    // The width is tested first, so rowLength is not 0 here. Dividing avoids the overflow that
    // height * rowLength could cause. A field beyond the end reads as 0, which refuses a cut
    // header.
    if (rowsOffset < 0 || width <= 0 || height <= 0 || height > (bytes.size() - rowsOffset) / rowLength) {
        qWarning("A BMP file of %lld bytes cannot hold the %lld by %lld pixels that it claims", qint64(bytes.size()),
                 width, height);
        return {};
    }

    const auto *rows = reinterpret_cast<const uchar *>(bytes.constData() + rowsOffset);
    const QImage bottomUp(rows, int(width), int(height), rowLength, QImage::Format_BGR888);
    // bottomUp only borrows the bytes; the conversion copies the pixels, so the result does not
    // depend on them.
    return bottomUp.convertToFormat(QImage::Format_RGB32).mirrored();
}
