#include "core/ImageManager.h"

#include "core/Manager.h"

#include <QTransform>

namespace {

constexpr int photoSide = 640;

int angleOf(const QString &orientation)
{
    if (orientation == ImageManager::UPSIDE_DOWN)
        return 180;
    if (orientation == ImageManager::ROTATED_LEFT)
        return 90;
    return orientation == ImageManager::ROTATED_RIGHT ? -90 : 0;
}

} // namespace

QImage ImageManager::resizeBitmap(const QImage &bmp, double maxWidth, double maxHeight)
{
    if (bmp.isNull())
        return {};
    const double factor = Manager::getScale(maxHeight, maxWidth, bmp.height(), bmp.width());
    // Without the nudge, rounding errors would cut the side that fits exactly by one pixel.
    const auto scaled = [&](int side) { return std::max(1, int(side * factor + 1e-6)); };
    return bmp.scaled(scaled(bmp.width()), scaled(bmp.height()), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage ImageManager::capBitmap(const QImage &bmp, int maxSide)
{
    return bmp.width() > maxSide || bmp.height() > maxSide ? resizeBitmap(bmp, maxSide, maxSide) : bmp;
}

QImage ImageManager::checkBitmapOrientation(const QImage &content, const QString &orientation, bool isResize,
                                            double maxWidth, double maxHeight)
{
    const bool isScaled = isResize && (content.width() > photoSide || content.height() > photoSide);
    const QImage fitted = isScaled ? resizeBitmap(content, maxWidth, maxHeight) : content;
    return fitted.transformed(QTransform().rotate(angleOf(orientation)));
}

ImageManager::ImageOrientation ImageManager::getImageOrientation(const QByteArray &bytes)
{
    constexpr int withoutExif = 9;
    const auto blocks = ExifBlocks::read(bytes);
    return blocks ? ImageOrientation{blocks->orientation(), *blocks} : ImageOrientation{withoutExif, {}};
}

int ImageManager::getEyeOrientedAngle(const ExifBlocks &blocks)
{
    return angleOf(QString::number(blocks.orientation()));
}

QImage ImageManager::getEyeOrientedBitmap(const QImage &bitmap, const ExifBlocks &blocks)
{
    const bool keepsSides = blocks.orientation() == 1 || blocks.orientation() == 3;
    const QSize size = keepsSides ? bitmap.size() : bitmap.size().transposed();
    return checkBitmapOrientation(bitmap, QString::number(blocks.orientation())).copy(QRect(QPoint(), size));
}
