#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>

#include <functional>
#include <initializer_list>

/// The colours that all the pictures share.
struct Paint
{
    static constexpr QRgb turquoise = 0x21D1C9;
    static constexpr QRgb teal = 0x0B7F83;
    static constexpr QRgb sunny = 0xFFC845;
    static constexpr QRgb coral = 0xFF6B6B;
    static constexpr QRgb green = 0x2FBF71;
    static constexpr QRgb sky = 0x4DA8F0;
    static constexpr QRgb lilac = 0x9B8CF2;
    static constexpr QRgb orange = 0xFF9A3D;
    static constexpr QRgb ink = 0x33272A;
    static constexpr QRgb white = 0xFFFFFF;

    static QColor mix(const QColor &from, const QColor &to, float share);
    static QColor pastel(const QColor &colour) { return mix(colour, white, 0.74F); }
};

/// Flat shapes on a square of 100 units: x runs from -50 to 50, y from 0 at the top to 100.
class Sketch
{
public:
    explicit Sketch(QImage &image);

    void background(const QColor &colour);
    void oval(const QColor &colour, QPointF centre, qreal radiusX, qreal radiusY);
    void dot(const QColor &colour, QPointF centre, qreal radius) { oval(colour, centre, radius, radius); }
    void ring(const QColor &colour, qreal width, QPointF centre, qreal radius);
    void box(const QColor &colour, const QRectF &bounds, qreal cornerRadius);
    /// The points are a start, then a control point and an end for each quadratic curve.
    void shape(const QColor &colour, std::initializer_list<QPointF> points);
    void line(const QColor &colour, qreal width, std::initializer_list<QPointF> points);
    void polygon(const QColor &colour, const QPolygonF &corners, qreal rounding);

    /// Draws once as it is and once mirrored.
    void bothSides(const std::function<void()> &draw);
    /// Draws with the origin moved to `centre`, turned and scaled.
    void at(QPointF centre, qreal degrees, qreal scale, const std::function<void()> &draw);
    /// Draws `count` times, turned evenly around `centre`, which is the origin meanwhile.
    void around(QPointF centre, int count, const std::function<void()> &draw);

    void eye(QPointF centre, qreal radius);
    void blush(QPointF centre, qreal radius);
    /// Two eyes, two cheeks and a smile, 30 units wide at scale 1.
    void smiley(QPointF centre, qreal scale);

private:
    QPainter m_painter;
};
