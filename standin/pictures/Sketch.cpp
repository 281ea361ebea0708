/*
 * Draws flat shapes on an image through a single painter. The constructor sets up the units, the
 * shape methods fill or stroke paths in them, and the methods that take a callback change the
 * coordinates only while it runs, so calls can be nested.
 */
#include "standin/pictures/Sketch.h"

#include <QImage>

namespace {

// Takes a start and then pairs of control point and end; the list must not be empty. The smile
// {-3.5, 3}, {0, 7}, {3.5, 3} is one curve that dips to y = 5 halfway, not to the control point's
// 7.
QPainterPath curveThrough(std::initializer_list<QPointF> points)
{
    const QList<QPointF> list(points);
    QPainterPath path(list.first());
    for (qsizetype index = 1; index + 1 < list.size(); index += 2)
        path.quadTo(list[index], list[index + 1]);
    return path;
}

QPen roundPen(const QColor &colour, qreal width)
{
    return {colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

QPainterPath ovalPath(QPointF centre, qreal radiusX, qreal radiusY)
{
    QPainterPath path;
    path.addEllipse(centre, radiusX, radiusY);
    return path;
}

} // namespace

QColor Paint::mix(const QColor &from, const QColor &to, float share)
{
    // A share of 0 gives `from` and 1 gives `to`; alpha is not carried over.
    const auto between = [share](float start, float end) { return start + (end - start) * share; };
    return QColor::fromRgbF(between(from.redF(), to.redF()), between(from.greenF(), to.greenF()),
                            between(from.blueF(), to.blueF()));
}

Sketch::Sketch(QImage &image) : m_painter(&image)
{
    m_painter.setRenderHint(QPainter::Antialiasing);
    // An image 192 pixels wide gets 1.92 pixels a unit. Scaling comes first, so the shift of 50 is
    // in units too, which is 96 pixels.
    m_painter.scale(image.width() / 100.0, image.height() / 100.0);
    m_painter.translate(50, 0);
}

void Sketch::background(const QColor &colour)
{
    // One unit beyond the square on each side, so that no edge is left half covered.
    m_painter.fillRect(QRectF(-51, -1, 102, 102), colour);
}

void Sketch::oval(const QColor &colour, QPointF centre, qreal radiusX, qreal radiusY)
{
    m_painter.fillPath(ovalPath(centre, radiusX, radiusY), colour);
}

void Sketch::ring(const QColor &colour, qreal width, QPointF centre, qreal radius)
{
    m_painter.strokePath(ovalPath(centre, radius, radius), roundPen(colour, width));
}

void Sketch::box(const QColor &colour, const QRectF &bounds, qreal cornerRadius)
{
    QPainterPath path;
    path.addRoundedRect(bounds, cornerRadius, cornerRadius);
    m_painter.fillPath(path, colour);
}

void Sketch::shape(const QColor &colour, std::initializer_list<QPointF> points)
{
    m_painter.fillPath(curveThrough(points), colour);
}

void Sketch::line(const QColor &colour, qreal width, std::initializer_list<QPointF> points)
{
    m_painter.strokePath(curveThrough(points), roundPen(colour, width));
}

void Sketch::polygon(const QColor &colour, const QPolygonF &corners, qreal rounding)
{
    // The outline's round joins make the corners round and add half of `rounding` on each side.
    m_painter.setPen(roundPen(colour, rounding));
    m_painter.setBrush(colour);
    m_painter.drawPolygon(corners);
}

void Sketch::bothSides(const std::function<void()> &draw)
{
    for (int side = 0; side < 2; ++side) {
        draw();
        // The second flip undoes the first, so the coordinates end as they began.
        m_painter.scale(-1, 1);
    }
}

void Sketch::at(QPointF centre, qreal degrees, qreal scale, const std::function<void()> &draw)
{
    m_painter.save();
    m_painter.translate(centre);
    m_painter.rotate(degrees);
    m_painter.scale(scale, scale);
    draw();
    m_painter.restore();
}

void Sketch::around(QPointF centre, int count, const std::function<void()> &draw)
{
    for (int index = 0; index < count; ++index)
        at(centre, 360.0 * index / count, 1, draw);
}

void Sketch::eye(QPointF centre, qreal radius)
{
    oval(Paint::ink, centre, radius, radius * 1.18);
    dot(Paint::white, centre + QPointF(radius, -radius * 1.3) * 0.32, radius * 0.36);
}

void Sketch::blush(QPointF centre, qreal radius)
{
    QColor colour(Paint::coral);
    colour.setAlpha(95);
    oval(colour, centre, radius, radius * 0.7);
}

void Sketch::smiley(QPointF centre, qreal scale)
{
    at(centre, 0, scale, [this] {
        // A loop and not bothSides(), which would mirror the highlight in one of the eyes.
        for (const qreal side : {-1, 1}) {
            eye({side * 7.5, -2}, 2.4);
            blush({side * 12, 3.5}, 3.4);
        }
        line(Paint::ink, 1.5, {{-3.5, 3}, {0, 7}, {3.5, 3}});
    });
}
