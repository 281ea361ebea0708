#include "standin/pictures/Emblems.h"

#include "standin/pictures/Sketch.h"

#include <QHash>
#include <QLineF>

namespace {

void drawDuckling(Sketch &sketch)
{
    sketch.background(Paint::pastel(Paint::turquoise));
    sketch.shape(Paint::sunny,
                 {{-30, 50}, {-20, 57}, {-8, 52}, {28, 44}, {28, 66}, {27, 82}, {0, 82}, {-34, 82}, {-30, 50}});
    sketch.oval(Paint::orange, {28, 40}, 8, 4.2);
    sketch.dot(Paint::sunny, {8, 37}, 18);
    sketch.line(Paint::sunny, 3, {{8, 21}, {7, 16}, {2, 14.5}});
    sketch.line(Paint::sunny, 3, {{8, 21}, {9, 16}, {12, 14}});
    sketch.shape(0xF5AE26, {{-18, 62}, {-4, 57}, {6, 61}, {9, 73}, {-4, 73}, {-15, 72}, {-18, 62}});
    sketch.eye({14, 34}, 2.8);
    sketch.blush({9, 42}, 4);
    for (int x = -50; x <= 50; x += 20)
        sketch.oval(Paint::turquoise, QPointF(x, 91), 14, 15);
}

void drawLadybird(Sketch &sketch)
{
    sketch.background(Paint::pastel(Paint::green));
    sketch.bothSides([&] {
        sketch.line(Paint::ink, 2, {{6, 26}, {8, 17}, {14, 16}});
        sketch.dot(Paint::ink, {14, 16}, 3);
        for (const qreal y : {50, 61, 72})
            sketch.line(Paint::ink, 2.6, {{18, y - 2}, {28, y - 2}, {32, y + 1}});
    });
    sketch.oval(Paint::coral, {0, 60}, 28, 27);
    sketch.line(Paint::ink, 1.8, {{0, 50}, {0, 70}, {0, 86}});
    sketch.bothSides([&] {
        sketch.dot(Paint::ink, {18, 59}, 4.6);
        sketch.dot(Paint::ink, {10, 73}, 5.2);
    });
    sketch.oval(Paint::ink, {0, 39}, 19.5, 17);
    sketch.oval(0xFFE3CF, {0, 41.5}, 15.5, 12);
    sketch.smiley({0, 41}, 0.9);
}

void drawSunflower(Sketch &sketch)
{
    sketch.background(Paint::pastel(Paint::sky));
    sketch.line(Paint::green, 4.5, {{0, 60}, {0, 80}, {0, 100}});
    sketch.bothSides([&] { sketch.shape(Paint::green, {{0, 94}, {6, 77}, {24, 80}, {19, 95}, {0, 94}}); });
    sketch.at({0, 44}, 15, 1, [&] { sketch.around({}, 12, [&] { sketch.oval(0xF5AE26, {0, -23}, 6, 10); }); });
    sketch.around({0, 44}, 12, [&] { sketch.oval(Paint::sunny, {0, -22}, 5.6, 11); });
    sketch.dot(0xCF8F55, {0, 44}, 18);
    sketch.smiley({0, 44}, 1);
}

void drawRainbow(Sketch &sketch)
{
    const QColor backdrop = Paint::pastel(Paint::lilac);
    sketch.background(backdrop);
    qreal radius = 34;
    for (const QRgb colour : {Paint::coral, Paint::sunny, Paint::green, Paint::sky}) {
        sketch.ring(colour, 6.4, {0, 59}, radius);
        radius -= 6;
    }
    sketch.box(backdrop, {-50, 64, 100, 36}, 0);
    sketch.bothSides([&] {
        sketch.box(Paint::white, {7, 60, 36, 16}, 8);
        sketch.dot(Paint::white, {20, 60}, 8);
        sketch.dot(Paint::white, {30.5, 60}, 9);
    });
    sketch.smiley({-25, 66}, 0.7);
    sketch.smiley({25, 66}, 0.7);
}

void drawWhale(Sketch &sketch)
{
    sketch.background(Paint::pastel(Paint::sunny));
    sketch.at({-9, 0}, 0, 1, [&] {
        sketch.bothSides([&] { sketch.line(Paint::turquoise, 3.2, {{0, 31}, {1, 14}, {10, 22}}); });
    });
    sketch.shape(Paint::sky, {{-38, 60},
                              {-37, 35},
                              {-10, 35},
                              {10, 35},
                              {17, 54},
                              {26, 62},
                              {27, 44},
                              {30, 42},
                              {33, 44},
                              {37, 80},
                              {-6, 80},
                              {-38, 80},
                              {-38, 60}});
    sketch.at({30, 45}, 0, 1, [&] {
        sketch.bothSides([&] { sketch.shape(Paint::sky, {{-1, 2}, {-1, -11}, {12, -10}, {12, 2}, {-1, 2}}); });
    });
    sketch.shape(0xD5ECFD, {{-36.5, 68}, {-10, 67}, {12, 78}, {4, 80}, {-6, 80}, {-32, 80}, {-36.5, 68}});
    sketch.smiley({-13, 55}, 1.15);
}

void drawStar(Sketch &sketch)
{
    sketch.background(Paint::pastel(Paint::coral));
    QPolygonF corners;
    for (int index = 0; index < 10; ++index)
        corners.append(QLineF::fromPolar(index % 2 == 0 ? 33 : 18, 90 + 36 * index).p2());
    sketch.at({0, 53}, -8, 1, [&] {
        sketch.polygon(Paint::sunny, corners, 8);
        sketch.smiley({}, 1.1);
    });
    sketch.dot(Paint::lilac, {-27, 25}, 3);
    sketch.dot(Paint::turquoise, {24, 22}, 3.6);
    sketch.dot(Paint::sky, {36, 63}, 2.6);
}

void drawLogo(Sketch &sketch)
{
    sketch.background(Paint::pastel(Paint::turquoise));
    sketch.around({0, 47}, 12, [&] { sketch.box(Paint::orange, {-2.2, -37, 4.4, 10}, 2.2); });
    sketch.dot(Paint::sunny, {0, 47}, 23);
    sketch.smiley({0, 46}, 1.2);
    sketch.oval(Paint::green, {-28, 100}, 52, 33);
    sketch.oval(Paint::teal, {32, 106}, 56, 32);
    for (const QPointF flower : {QPointF(-24, 78), QPointF(18, 85)}) {
        sketch.around(flower, 5, [&] { sketch.dot(Paint::white, {0, -2.8}, 2.1); });
        sketch.dot(Paint::coral, flower, 1.8);
    }
}

} // namespace

bool drawEmblem(Sketch &sketch, const QString &subject)
{
    static const QHash<QString, void (*)(Sketch &)> emblems{
        {"duckling", drawDuckling}, {"ladybird", drawLadybird}, {"sunflower", drawSunflower},
        {"rainbow", drawRainbow},   {"whale", drawWhale},       {"star", drawStar},
        {"logo", drawLogo}};
    const auto draw = emblems.value(subject);
    if (draw)
        draw(sketch);
    return draw != nullptr;
}
