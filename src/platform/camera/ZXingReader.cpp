#include "platform/camera/ZXingReader.h"

#include <ZXing/ReadBarcode.h>

QByteArrayList ZXingReader::read(const GreyPicture &picture) const
{
    if (picture.pixels.isEmpty())
        return {};
    const ZXing::ImageView image(reinterpret_cast<const uint8_t *>(picture.pixels.constData()), picture.width,
                                 picture.height, ZXing::ImageFormat::Lum);
    const auto hints = ZXing::DecodeHints().setFormats(ZXing::BarcodeFormat::QRCode | ZXing::BarcodeFormat::PDF417);
    QByteArrayList codes;
    for (const ZXing::Result &result : ZXing::ReadBarcodes(image, hints)) {
        if (result.isValid())
            codes.append(
                QByteArray(reinterpret_cast<const char *>(result.bytes().data()), qsizetype(result.bytes().size())));
    }
    return codes;
}
