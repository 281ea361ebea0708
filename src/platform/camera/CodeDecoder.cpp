#include "platform/camera/CodeDecoder.h"

#include <QStringDecoder>

#include <algorithm>

namespace {

/// The text of a code that declares no character set.
QString textOf(const QByteArray &bytes)
{
    QStringDecoder fromUtf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = fromUtf8(bytes);
    return fromUtf8.hasError() ? QString::fromLatin1(bytes) : text;
}

QString textOf(const ZXingCode &code)
{
    return code.declaredText ? *code.declaredText : textOf(code.bytes);
}

/// Printable ASCII reads the same in every character set that a code can declare but UTF-16 and UTF-32, whose
/// bytes of it hold zeros.
bool isPlainAscii(const QByteArray &bytes)
{
    return std::all_of(bytes.cbegin(), bytes.cend(), [](char byte) { return byte >= ' ' && byte <= '~'; });
}

/// The area of the picture alone, in black and white, in a white margin: so zxing-cpp finds a code that is faint or
/// dark in the frame, or has no light margin of its own. The brightness halfway between the darkest and the lightest
/// pixel of the middle of the area, which lies inside the code, divides black from white.
GreyPicture alone(const GreyPicture &picture, const QRect &area)
{
    const QRect frame(0, 0, picture.width, picture.height);
    const int around = std::max(area.width(), area.height()) / 16 + 2;
    const QRect part = area.adjusted(-around, -around, around, around) & frame;
    const QRect middle =
        area.adjusted(area.width() / 4, area.height() / 4, -area.width() / 4, -area.height() / 4) & frame;
    if (part.isEmpty() || middle.isEmpty())
        return {};
    const auto *pixels = reinterpret_cast<const uchar *>(picture.pixels.constData());
    uchar darkest = 255;
    uchar lightest = 0;
    for (int y = middle.top(); y <= middle.bottom(); ++y) {
        const uchar *row = pixels + qsizetype(y) * picture.width;
        const auto [low, high] = std::minmax_element(row + middle.left(), row + middle.right() + 1);
        darkest = std::min(darkest, *low);
        lightest = std::max(lightest, *high);
    }
    const int halfway = (darkest + lightest + 1) / 2;

    const int margin = std::max(part.width(), part.height()) / 4 + 8;
    GreyPicture result{QByteArray(qsizetype(part.width() + 2 * margin) * (part.height() + 2 * margin), char(255)),
                       part.width() + 2 * margin, part.height() + 2 * margin};
    for (int y = 0; y < part.height(); ++y) {
        const uchar *from = pixels + qsizetype(part.top() + y) * picture.width + part.left();
        char *to = result.pixels.data() + qsizetype(margin + y) * result.width + margin;
        std::transform(from, from + part.width(), to, [&](uchar pixel) { return char(pixel < halfway ? 0 : 255); });
    }
    return result;
}

} // namespace

QStringList CodeDecoder::decode(const QImage &picture)
{
    const GreyPicture grey = greyPictureOf(picture);
    const QList<ZBarCode> found = m_zbar.read(grey);
    QStringList texts;
    if (found.isEmpty()) {
        for (const ZXingCode &code : m_zxing.read(grey))
            texts.append(textOf(code));
        return texts;
    }

    // ZBar does not say whether a QR code declares its character set, and gives it in bytes as they stand where it
    // does not know the set; zxing-cpp's reading of the same bytes tells. zxing-cpp takes the whole frame first, and
    // where it misses the code there, the code alone.
    std::optional<QList<ZXingCode>> inFrame;
    for (const ZBarCode &code : found) {
        if (!code.isQrCode || isPlainAscii(code.bytes)) {
            texts.append(textOf(code.bytes));
            continue;
        }
        const auto isSame = [&](const ZXingCode &other) { return other.bytes == code.bytes; };
        if (!inFrame)
            inFrame = m_zxing.readQrCodes(grey);
        auto same = std::find_if(inFrame->cbegin(), inFrame->cend(), isSame);
        if (same != inFrame->cend()) {
            texts.append(textOf(*same));
            continue;
        }
        const QList<ZXingCode> alone = m_zxing.readQrCodes(::alone(grey, code.area));
        same = std::find_if(alone.cbegin(), alone.cend(), isSame);
        texts.append(same != alone.cend() ? textOf(*same) : textOf(code.bytes));
    }
    return texts;
}
