#include "platform/camera/ZBarReader.h"

#include <zbar.h>

using namespace zbar;

namespace {

/// Each that a card or a book may carry, by name.
constexpr zbar_symbol_type_t SYMBOLOGIES[] = {
    ZBAR_QRCODE,  ZBAR_EAN8,        ZBAR_EAN13,   ZBAR_UPCA,   ZBAR_UPCE,   ZBAR_ISBN10,  ZBAR_ISBN13, ZBAR_I25,
    ZBAR_DATABAR, ZBAR_DATABAR_EXP, ZBAR_CODABAR, ZBAR_CODE39, ZBAR_CODE93, ZBAR_CODE128, ZBAR_PDF417,
};

/// The ten-digit ISBN of a book whose ISBN-13 begins with 978; any other code as it is.
QByteArray withTenDigitIsbn(const QByteArray &isbn13)
{
    if (isbn13.size() != 13 || !isbn13.startsWith("978"))
        return isbn13;
    QByteArray isbn10 = isbn13.mid(3, 9);
    int sum = 0;
    for (int i = 0; i < 9; ++i)
        sum += (10 - i) * (isbn10[i] - '0');
    const int check = (11 - sum % 11) % 11;
    return isbn10.append(check == 10 ? 'X' : char('0' + check));
}

using OwnedScanner = std::unique_ptr<zbar_image_scanner_t, void (*)(zbar_image_scanner_t *)>;

OwnedScanner configuredScanner()
{
    OwnedScanner scanner(zbar_image_scanner_create(), zbar_image_scanner_destroy);
    // "All" would take in the two- and five-digit add-ons too: a book's price joined to its number, or read alone.
    zbar_image_scanner_set_config(scanner.get(), ZBAR_NONE, ZBAR_CFG_ENABLE, 0);
    for (const zbar_symbol_type_t symbology : SYMBOLOGIES)
        zbar_image_scanner_set_config(scanner.get(), symbology, ZBAR_CFG_ENABLE, 1);
    // Left to guess the encoding, ZBar takes some UTF-8 names for Big5 or Shift JIS.
    zbar_image_scanner_set_config(scanner.get(), ZBAR_QRCODE, ZBAR_CFG_BINARY, 1);
    return scanner;
}

QRect areaOf(const zbar_symbol_t *symbol)
{
    QRect area;
    for (unsigned i = 0; i < zbar_symbol_get_loc_size(symbol); ++i)
        area |= QRect(zbar_symbol_get_loc_x(symbol, i), zbar_symbol_get_loc_y(symbol, i), 1, 1);
    return area;
}

} // namespace

QList<ZBarCode> ZBarReader::read(const GreyPicture &picture) const
{
    if (picture.pixels.isEmpty())
        return {};
    // A scanner remembers the halves of the EAN and UPC codes that it has read, and joins them to halves in later
    // pictures: one of a book and then one with only the right half of another code give a code in neither.
    const OwnedScanner scanner = configuredScanner();
    const std::unique_ptr<zbar_image_t, void (*)(zbar_image_t *)> image(zbar_image_create(), zbar_image_destroy);
    zbar_image_set_format(image.get(), zbar_fourcc('Y', '8', '0', '0'));
    zbar_image_set_size(image.get(), picture.width, picture.height);
    zbar_image_set_data(image.get(), picture.pixels.constData(), picture.pixels.size(), nullptr);
    zbar_scan_image(scanner.get(), image.get());

    QList<ZBarCode> codes;
    for (const auto *symbol = zbar_image_first_symbol(image.get()); symbol; symbol = zbar_symbol_next(symbol)) {
        const QByteArray bytes(zbar_symbol_get_data(symbol), zbar_symbol_get_data_length(symbol));
        const zbar_symbol_type_t type = zbar_symbol_get_type(symbol);
        // With ISBN-13 on as well, ZBar gives a book that has a ten-digit ISBN only in its thirteen-digit form.
        codes.append({type == ZBAR_ISBN13 ? withTenDigitIsbn(bytes) : bytes, type == ZBAR_QRCODE, areaOf(symbol)});
    }
    return codes;
}
