#include "platform/camera/CodeDecoder.h"

#include <QStringDecoder>

namespace {

QString textOf(const QByteArray &bytes)
{
    QStringDecoder fromUtf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = fromUtf8(bytes);
    return fromUtf8.hasError() ? QString::fromLatin1(bytes) : text;
}

} // namespace

QStringList CodeDecoder::decode(const QImage &picture)
{
    const GreyPicture grey = greyPictureOf(picture);
    QByteArrayList codes = m_zbar.read(grey);
    if (codes.isEmpty())
        codes = m_zxing.read(grey);

    QStringList texts;
    for (const QByteArray &code : codes)
        texts.append(textOf(code));
    return texts;
}
