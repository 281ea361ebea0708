/*
 * Runs zxing-cpp over a grey picture and copies each valid result into a ZXingCode; the two public
 * methods differ only in the formats that they pass to codesIn().
 */
#include "platform/camera/ZXingReader.h"

#include <ZXing/ReadBarcode.h>

namespace {

QList<ZXingCode> codesIn(const GreyPicture &picture, ZXing::BarcodeFormats formats)
{
    if (picture.pixels.isEmpty())
        return {};
    // The view copies nothing: it points at the picture's own pixels, one byte of brightness each.
    // No row stride is given, so the rows must follow one another without padding, and the buffer
    // must hold width times height bytes.
    const ZXing::ImageView image(reinterpret_cast<const uint8_t *>(picture.pixels.constData()), picture.width,
                                 picture.height, ZXing::ImageFormat::Lum);
    QList<ZXingCode> codes;
    for (const ZXing::Result &result : ZXing::ReadBarcodes(image, ZXing::DecodeHints().setFormats(formats))) {
        if (!result.isValid())
            continue;
        ZXingCode code{
            QByteArray(reinterpret_cast<const char *>(result.bytes().data()), qsizetype(result.bytes().size())), {}};
        // For a code that declares no character set, its text would be zxing-cpp's guess.
        if (result.hasECI())
            code.declaredText = QString::fromStdString(result.text());
        codes.append(code);
    }
    return codes;
}

} // namespace

QList<ZXingCode> ZXingReader::read(const GreyPicture &picture) const
{
    return codesIn(picture, ZXing::BarcodeFormat::QRCode | ZXing::BarcodeFormat::PDF417);
}

QList<ZXingCode> ZXingReader::readQrCodes(const GreyPicture &picture) const
{
    return codesIn(picture, ZXing::BarcodeFormat::QRCode);
}
