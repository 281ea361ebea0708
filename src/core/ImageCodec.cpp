#include "core/ImageCodec.h"

#include "core/JpegSegments.h"

#include <QBuffer>
#include <QImageReader>

namespace {

/// 128 MB once decoded.
constexpr qint64 maxPixels = qint64(8192) * 4096;

/// The JPEG and GIF decoders make up the missing part of a picture and report success.
bool isCutShort(const QByteArray &bytes, const QByteArray &format)
{
    if (format == "jpeg") {
        const auto segments = jpegSegments(bytes);
        return segments.empty() || segments.back().marker != JpegSegment::START_OF_SCAN
               || !segments.back().content.contains(QByteArrayView("\xFF\xD9"));
    }
    return format == "gif" && !bytes.right(16).contains(QByteArrayView("\0;", 2));
}

QImage refuse(const QString &reason)
{
    qWarning("A picture cannot be decoded: %s", qPrintable(reason));
    return {};
}

} // namespace

QImage ImageCodec::decode(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (qint64(size.width()) * size.height() > maxPixels)
        return refuse(QString("it claims %1 by %2 pixels").arg(size.width()).arg(size.height()));
    if (isCutShort(bytes, reader.format()))
        return refuse("its end is missing");

    const QImage picture = reader.read();
    return picture.isNull() ? refuse(reader.errorString()) : picture;
}

QImage ImageCodec::fromBase64(const QString &text)
{
    return decode(QByteArray::fromBase64(text.toLatin1()));
}

QByteArray ImageCodec::toJpeg(const QImage &picture, int quality)
{
    QBuffer buffer;
    picture.save(&buffer, "JPEG", quality);
    return buffer.data();
}

QString ImageCodec::toBase64Jpeg(const QImage &picture, int quality)
{
    return QString::fromLatin1(toJpeg(picture, quality).toBase64());
}
