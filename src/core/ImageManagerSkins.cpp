// The operations of ImageManager that paint.
#include "core/ImageManager.h"

#include <QPainter>

namespace {

/// Null for a size without pixels.
QImage painted(QSize size, const QColor &background, const auto &paint)
{
    QImage pixels(size, QImage::Format_ARGB32_Premultiplied);
    if (pixels.isNull())
        return pixels;
    pixels.fill(background);
    QPainter painter(&pixels);
    paint(painter);
    painter.end();
    return pixels;
}

} // namespace

QImage ImageManager::processBitmap(const QImage &source)
{
    return painted(source.size(), Qt::white, [&](QPainter &painter) { painter.drawImage(source.rect(), source); });
}

QImage ImageManager::coloredBackgroundSkin(double width, double height, QRgb fillColor, QRgb borderColor,
                                           double borderThickness, int roundedCorners, int bgAlpha)
{
    const double stroke = std::max(0.0, borderThickness);
    const double radius = roundedCorners / 2.0;
    const QPen border(QColor(borderColor), stroke, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    const bool isFilled = fillColor != 0 && bgAlpha > 0;

    return painted({int(width + stroke) + 1, int(height + stroke) + 1}, Qt::transparent, [&](QPainter &painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(stroke > 0 ? border : QPen(Qt::NoPen));
        painter.setBrush(isFilled ? QBrush(QColor(fillColor)) : QBrush());
        painter.drawRoundedRect(QRectF(stroke / 2, stroke / 2, width, height), radius, radius);
    });
}

QImage ImageManager::spinnerListSelectionOverlay(int width, int height, const QImage &fillArea,
                                                 const QImage &borderTopArea, const QImage &borderBottomArea)
{
    return painted({width, height}, Qt::transparent, [&](QPainter &painter) {
        int top = (height - borderTopArea.height() - fillArea.height() - borderBottomArea.height()) / 2;
        for (const QImage &area : {borderTopArea, fillArea, borderBottomArea}) {
            painter.drawImage(0, top, area);
            top += area.height();
        }
    });
}
