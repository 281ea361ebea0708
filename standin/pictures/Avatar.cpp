#include "standin/pictures/Avatar.h"

#include "standin/pictures/Sketch.h"

#include <QCryptographicHash>
#include <QHash>
#include <QList>

namespace {

enum class Hair { Bob, Long, Pigtails, Buns, TopKnot, Curls, Swept, Spiky, Bowl, Cap, Bald };
enum class Extra { None, Glasses, Freckles, Bow, Flower, Beard };
enum class Age { Child, Adult, Senior };

struct Kind
{
    Age age;
    QList<Hair> hair;
    QList<Extra> extras;
};

const QHash<QString, Kind> &kinds()
{
    using enum Hair;
    using enum Extra;
    static const QHash<QString, Kind> all{
        {"girl",
         {Age::Child, {Bob, Long, Pigtails, Pigtails, Buns, TopKnot}, {None, Bow, Bow, Flower, Glasses, Freckles}}},
        {"boy", {Age::Child, {Swept, Spiky, Bowl, Cap, Curls}, {None, None, None, Glasses, Freckles}}},
        {"woman", {Age::Adult, {Bob, Long, Long, TopKnot}, {None, None, Glasses, Flower}}},
        {"man", {Age::Adult, {Swept, Swept, Spiky, Curls}, {None, Glasses, Beard}}},
        {"grandma", {Age::Senior, {TopKnot, Curls}, {Glasses}}},
        {"grandpa", {Age::Senior, {Bald, Swept}, {Glasses, Beard}}}};
    return all;
}

struct Looks
{
    Age age;
    Hair hair;
    Extra extra;
    QColor skin;
    QColor hairColour;
    QColor backdrop;
    QColor shirt;
    QColor accent;
    qreal tilt;
    bool laughing;
    bool beaming;
};

Looks looksOf(const Kind &kind, const QString &seed)
{
    const QByteArray dice = QCryptographicHash::hash(seed.toUtf8(), QCryptographicHash::Sha1);
    qsizetype thrown = 0;
    const auto roll = [&](qsizetype sides) { return static_cast<quint8>(dice[thrown++]) % sides; };

    const QList<QRgb> skins{0xFFE3CF, 0xFDD7B8, 0xF9CDA4, 0xEDB88B, 0xD39A6A, 0xAE7550};
    const QList<QRgb> hairs{0x2E2733, 0x45302B, 0x2E2733, 0x5E3D2C, 0x8A5433, 0xC9672F, 0xE9B550};
    const QList<QRgb> colours{Paint::turquoise, Paint::sunny, Paint::sky, Paint::coral, Paint::green, Paint::lilac};
    const qsizetype skin = roll(skins.size());
    const qsizetype hairColour = roll(skin < 2 ? hairs.size() : 4);
    const qsizetype backdrop = roll(colours.size());
    const qsizetype shirt = backdrop + 1 + roll(3);
    return {.age = kind.age,
            .hair = kind.hair[roll(kind.hair.size())],
            .extra = kind.extras[roll(kind.extras.size())],
            .skin = skins[skin],
            .hairColour = kind.age == Age::Senior ? 0xB4B2C2 : hairs[hairColour],
            .backdrop = Paint::pastel(colours[backdrop]),
            .shirt = colours[shirt % colours.size()],
            .accent = colours[(shirt + 2) % colours.size()],
            .tilt = 4.0 * static_cast<qreal>(roll(3) - 1),
            .laughing = roll(2) == 0,
            .beaming = roll(6) == 0};
}

void drawBody(Sketch &sketch, const Looks &looks)
{
    const bool child = looks.age == Age::Child;
    const qreal neck = child ? 76 : 72;
    sketch.oval(looks.shirt, {0, 104}, child ? 28 : 36, 104 - neck);
    sketch.box(looks.skin.darker(108), {-6.5, neck - 12, 13, 19}, 6.5);
    sketch.bothSides([&] { sketch.at({7, neck + 5.5}, -28, 1, [&] { sketch.oval(Paint::white, {}, 7.2, 3.8); }); });
    sketch.dot(Paint::white, {0, neck + 14}, 1.3);
    sketch.dot(Paint::white, {0, neck + 19.5}, 1.3);
}

// From here on the origin is the middle of the face, which is 54 units wide and 50 high.

void drawHairBehind(Sketch &sketch, const Looks &looks)
{
    const QColor &colour = looks.hairColour;
    switch (looks.hair) {
    case Hair::Bob:
        sketch.box(colour, {-32, -10, 64, 35}, 12);
        sketch.oval(colour, {0, -1}, 32, 32);
        break;
    case Hair::Long:
        sketch.box(colour, {-32, -10, 64, 52}, 13);
        sketch.oval(colour, {0, -1}, 32, 32);
        break;
    case Hair::Pigtails:
        sketch.bothSides([&] {
            sketch.shape(colour, {{26, -12}, {42, -17}, {42, 3}, {42, 15}, {34, 21}, {28, 8}, {26, -12}});
            sketch.dot(looks.accent, {29.5, -11}, 3.8);
        });
        break;
    case Hair::Buns:
        sketch.bothSides([&] {
            sketch.dot(colour, {23, -27}, 10.5);
            sketch.line(looks.accent, 3.4, {{13, -30}, {21, -27.5}, {26, -20}});
        });
        break;
    case Hair::TopKnot:
        sketch.dot(colour, {0, -35}, 10.5);
        sketch.oval(looks.accent, {0, -30.5}, 9.5, 3.4);
        break;
    case Hair::Curls:
        for (int degrees = -88; degrees <= 88; degrees += 22)
            sketch.at({0, -3}, degrees, 1, [&] { sketch.dot(colour, {0, -26}, 8.5); });
        break;
    case Hair::Spiky:
        for (const qreal x : {-11, -1, 9})
            sketch.shape(colour, {{x - 7, -26}, {x - 4, -35}, {x + 6, -38}, {x + 4, -32}, {x + 8, -26}});
        break;
    case Hair::Bald:
        sketch.bothSides([&] { sketch.oval(colour, {24, -8}, 6.5, 11); });
        return;
    default:
        break;
    }
    sketch.oval(colour, {0, -6}, 29, 25.5);
}

void drawFringe(Sketch &sketch, const Looks &looks)
{
    const QColor &colour = looks.hairColour;
    switch (looks.hair) {
    case Hair::Bob:
    case Hair::Bowl:
    case Hair::Buns:
        sketch.shape(colour, {{-28, 1},
                              {-29, -28},
                              {0, -28},
                              {29, -28},
                              {28, 1},
                              {24, -3},
                              {22, -9},
                              {16, -8},
                              {11, -8.5},
                              {10, -12},
                              {8.5, -15},
                              {8, -12},
                              {7.5, -8.5},
                              {-8, -7.5},
                              {-22, -9},
                              {-24, -3},
                              {-28, 1}});
        break;
    case Hair::Pigtails:
    case Hair::TopKnot:
        sketch.bothSides([&] { sketch.shape(colour, {{-2, -28}, {29, -28}, {28, 1}, {6, -5}, {-2, -22}}); });
        break;
    case Hair::Curls:
        for (int degrees = -66; degrees <= 66; degrees += 22)
            sketch.at({0, 4}, degrees, 1, [&] { sketch.dot(colour, {0, -26}, 7); });
        break;
    case Hair::Cap:
        sketch.shape(colour,
                     {{-28, 1}, {-28, -14}, {0, -22}, {28, -14}, {28, 1}, {20, -10}, {0, -10}, {-20, -10}, {-28, 1}});
        sketch.dot(looks.accent.darker(115), {0, -35}, 2.8);
        sketch.shape(looks.accent, {{-30, -10}, {-29, -35}, {0, -35}, {29, -35}, {30, -10}, {0, -20}, {-30, -10}});
        sketch.line(looks.accent.darker(115), 5.5, {{-29, -10.5}, {0, -20}, {29, -10.5}});
        sketch.dot(Paint::white, {0, -25.5}, 4);
        break;
    case Hair::Bald:
        break;
    default:
        sketch.shape(colour, {{-28, 1},
                              {-29, -28},
                              {0, -28},
                              {29, -28},
                              {28, 1},
                              {18, -6},
                              {13, -17},
                              {0, -7},
                              {-22, -8},
                              {-25, -4},
                              {-28, 1}});
    }
}

void drawFace(Sketch &sketch, const Looks &looks)
{
    const QColor shade = Paint::mix(looks.skin.darker(118), Paint::coral, 0.15F);
    sketch.bothSides([&] {
        sketch.dot(looks.skin, {26.5, 5}, 5);
        sketch.dot(shade, {27.5, 5}, 2.2);
    });
    sketch.oval(looks.skin, {}, 27, 25.5);
    if (looks.extra == Extra::Beard) {
        sketch.shape(looks.hairColour, {{-27, 2},
                                        {-26, 30},
                                        {0, 30},
                                        {26, 30},
                                        {27, 2},
                                        {22, 15},
                                        {11, 12},
                                        {0, 7},
                                        {-11, 12},
                                        {-22, 15},
                                        {-27, 2}});
        sketch.oval(looks.skin, {0, 16}, 7.5, 4.8);
    }
    for (const qreal side : {-1, 1}) {
        if (looks.beaming)
            sketch.line(Paint::ink, 1.9, {{side * 7.5, 4.5}, {side * 11, -0.5}, {side * 14.5, 4.5}});
        else
            sketch.eye({side * 11, 3}, looks.age == Age::Child ? 3.3 : 2.7);
        if (looks.extra != Extra::Beard)
            sketch.blush({side * 17.5, 11.5}, 4.6);
        if (looks.age != Age::Child)
            sketch.line(looks.hairColour, 1.4, {{side * 8, -4}, {side * 11, -6}, {side * 14.5, -4}});
    }
    sketch.oval(shade, {0, 8.3}, 1.9, 1.3);
    if (looks.laughing) {
        sketch.shape(0x8A2F3A, {{-5.5, 12.8}, {0, 13.8}, {5.5, 12.8}, {5, 20}, {0, 20}, {-5, 20}, {-5.5, 12.8}});
        sketch.oval(0xFF8C8C, {0, 18.1}, 3, 1.8);
    } else {
        sketch.line(0x7A3236, 1.7, {{-4.8, 14}, {0, 19}, {4.8, 14}});
    }
}

void drawExtra(Sketch &sketch, const Looks &looks)
{
    switch (looks.extra) {
    case Extra::Glasses:
        sketch.bothSides([&] { sketch.ring(Paint::teal, 1.6, {11, 3.5}, 7.4); });
        sketch.line(Paint::teal, 1.6, {{-3.6, 2.5}, {0, 0.5}, {3.6, 2.5}});
        break;
    case Extra::Freckles:
        sketch.bothSides([&] {
            for (const QPointF freckle : {QPointF(14.5, 10), QPointF(17.5, 12), QPointF(19.5, 9.3)})
                sketch.dot(looks.skin.darker(145), freckle, 0.7);
        });
        break;
    case Extra::Bow:
        sketch.at({-16, -22}, -28, 1, [&] {
            sketch.bothSides([&] { sketch.polygon(looks.accent, QList<QPointF>{{0, 0}, {7, -3.6}, {7, 3.6}}, 3); });
            sketch.dot(looks.accent.darker(115), {}, 2.5);
        });
        break;
    case Extra::Flower:
        sketch.around({20, -17}, 5, [&] { sketch.dot(Paint::white, {0, -3.8}, 2.9); });
        sketch.dot(Paint::sunny, {20, -17}, 2.5);
        break;
    default:
        break;
    }
}

} // namespace

bool drawAvatar(Sketch &sketch, const QString &subject, const QString &seed)
{
    if (!kinds().contains(subject))
        return false;
    const Looks looks = looksOf(kinds()[subject], seed);
    const bool child = looks.age == Age::Child;
    const auto onHead = [&](void (*draw)(Sketch &, const Looks &)) {
        sketch.at({0, child ? 51.0 : 47.0}, looks.tilt, child ? 1.0 : 0.88, [&] { draw(sketch, looks); });
    };

    sketch.background(looks.backdrop);
    onHead(drawHairBehind);
    drawBody(sketch, looks);
    onHead(drawFace);
    onHead(drawFringe);
    onHead(drawExtra);
    return true;
}
