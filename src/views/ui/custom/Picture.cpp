/*
 * Scales the image to the pixels BitmapItem asks for, whole or as its cropped middle, and rounds
 * the corners last.
 */
#include "views/ui/custom/Picture.h"

#include <QPainter>

namespace {

QImage middleOf(const QImage &image, QSize proportions)
{
    // For a square item, a 400 by 300 image gives a 300 by 300 part. Extreme proportions still
    // keep one pixel each way.
    QRect part(QPoint(), proportions.scaled(image.size(), Qt::KeepAspectRatio).expandedTo({1, 1}));
    part.moveCenter(image.rect().center());
    return image.copy(part);
}

QImage withRoundCorners(const QImage &image, double radius)
{
    QImage rounded(image.size(), QImage::Format_ARGB32_Premultiplied);
    rounded.fill(Qt::transparent);
    QPainter painter(&rounded);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Filling the shape with the image as its brush lets antialiasing smooth the corners.
    painter.setBrush(image);
    painter.drawRoundedRect(rounded.rect(), radius, radius);
    return rounded;
}

} // namespace

void Picture::setImage(const QImage &image)
{
    if (image.cacheKey() == m_image.cacheKey())
        return;
    m_image = image;
    emit changed();
}

QImage Picture::render(QSize pixels) const
{
    if (m_image.isNull())
        return {};
    const QImage scaled =
        m_crops ? middleOf(m_image, pixels).scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                : m_image.scaled(pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // The radius is in item units: 8 on an item 100 wide becomes 16 at 200 pixels.
    return m_radius > 0 ? withRoundCorners(scaled, m_radius * pixels.width() / width()) : scaled;
}
