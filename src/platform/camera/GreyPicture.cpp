#include "platform/camera/GreyPicture.h"

#include <algorithm>
#include <cmath>

namespace {

/// A little above the largest capture, 550 by 450, so that no frame takes longer to search than the largest capture.
constexpr int LONGEST_SIDE = 640;

QSize scaledBy(QSize size, double factor)
{
    return {std::max(1, int(std::lround(size.width() * factor))),
            std::max(1, int(std::lround(size.height() * factor)))};
}

QImage withinLongestSide(const QImage &picture)
{
    const double factor = double(LONGEST_SIDE) / std::max(picture.width(), picture.height());
    if (factor >= 1)
        return picture;
    // Smooth scaling of a huge picture in any format but 32-bit takes a third of a second, so most of the way is
    // taken by dropping pixels.
    const QImage nearer = factor >= 0.5 ? picture
                                        : picture.scaled(scaledBy(picture.size(), 2 * factor), Qt::IgnoreAspectRatio,
                                                         Qt::FastTransformation);
    return nearer.scaled(scaledBy(picture.size(), factor), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

GreyPicture greyPictureOf(const QImage &picture)
{
    if (picture.isNull())
        return {};
    // By way of RGB, since Qt's own conversion to grey goes through colour management and takes longer than the scan.
    const QImage colours = withinLongestSide(picture).convertToFormat(QImage::Format_RGB32);
    GreyPicture grey{QByteArray(qsizetype(colours.width()) * colours.height(), Qt::Uninitialized), colours.width(),
                     colours.height()};
    char *next = grey.pixels.data();
    for (int y = 0; y < colours.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(colours.constScanLine(y));
        next = std::transform(row, row + colours.width(), next, [](QRgb pixel) { return char(qGray(pixel)); });
    }
    return grey;
}
