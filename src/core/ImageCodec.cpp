#include "core/ImageCodec.h"

#include <QBuffer>

QImage ImageCodec::decode(const QByteArray &bytes)
{
    return QImage::fromData(bytes);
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
