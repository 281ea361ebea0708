/*
 * Draws one symbol of an SVG sheet into a transparent image; a size that fails the checks leaves
 * the image null.
 */
#include "core/SpriteBitmap.h"

#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

SpriteBitmap::SpriteBitmap(const SheetSymbol &source, double scale, double w, double h, bool constrain)
{
    constexpr double maxSide = 8192;
    const QSizeF drawn = source.size * scale;
    const QSizeF wanted = w == 0 && h == 0 ? drawn : QSizeF(w, h);
    const auto whole = [&](double side) { return constrain ? std::floor(side) : std::ceil(side); };
    // The limit is tested on the double, before the conversion to int. A side of 0.6 floors to 0
    // and is refused, but rounds up to 1.
    const auto isDrawable = [&](double side) { return whole(side) >= 1 && side <= maxSide; };
    if (!isDrawable(wanted.width()) || !isDrawable(wanted.height())) {
        qWarning("The symbol %s cannot be drawn at %g by %g", qPrintable(source.name), wanted.width(), wanted.height());
        return;
    }

    bitmapData = QImage(int(whole(wanted.width())), int(whole(wanted.height())), QImage::Format_ARGB32_Premultiplied);
    bitmapData.fill(Qt::transparent);
    QPainter painter(&bitmapData);
    // The symbol keeps its scaled size whatever w and h are: a smaller bitmap crops it, a larger
    // one keeps a transparent margin.
    source.sheet.render(&painter, source.name, QRectF(QPointF(), drawn));
}
