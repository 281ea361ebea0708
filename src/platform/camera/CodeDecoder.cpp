#include "platform/camera/CodeDecoder.h"

#include <QStringDecoder>

#include <zbar.h>

using namespace zbar;

namespace {

/// ZBar knows no padding at the end of a row.
QByteArray packedGreyRows(const QImage &picture)
{
    // By way of RGB, since Qt's own conversion to grey goes through colour management and takes longer than the scan.
    const QImage colours = picture.convertToFormat(QImage::Format_RGB32);
    QByteArray grey(colours.width() * colours.height(), Qt::Uninitialized);
    char *next = grey.data();
    for (int y = 0; y < colours.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(colours.constScanLine(y));
        next = std::transform(row, row + colours.width(), next, [](QRgb pixel) { return char(qGray(pixel)); });
    }
    return grey;
}

QString textOf(const zbar_symbol_t *symbol)
{
    const QByteArrayView bytes(zbar_symbol_get_data(symbol), zbar_symbol_get_data_length(symbol));
    QStringDecoder fromUtf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = fromUtf8(bytes);
    return fromUtf8.hasError() ? QString::fromLatin1(bytes) : text;
}

} // namespace

CodeDecoder::CodeDecoder() : m_scanner(zbar_image_scanner_create(), zbar_image_scanner_destroy)
{
    zbar_image_scanner_set_config(m_scanner.get(), ZBAR_NONE, ZBAR_CFG_ENABLE, 1);
    // Left to guess the encoding, ZBar takes some UTF-8 names for Big5 or Shift JIS.
    zbar_image_scanner_set_config(m_scanner.get(), ZBAR_QRCODE, ZBAR_CFG_BINARY, 1);
}

QStringList CodeDecoder::decode(const QImage &picture)
{
    if (picture.isNull())
        return {};
    const QByteArray grey = packedGreyRows(picture);
    const std::unique_ptr<zbar_image_t, void (*)(zbar_image_t *)> image(zbar_image_create(), zbar_image_destroy);
    zbar_image_set_format(image.get(), zbar_fourcc('Y', '8', '0', '0'));
    zbar_image_set_size(image.get(), picture.width(), picture.height());
    zbar_image_set_data(image.get(), grey.constData(), grey.size(), nullptr);
    zbar_scan_image(m_scanner.get(), image.get());

    QStringList texts;
    for (const auto *symbol = zbar_image_first_symbol(image.get()); symbol; symbol = zbar_symbol_next(symbol))
        texts.append(textOf(symbol));
    return texts;
}
