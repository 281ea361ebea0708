#pragma once

#include <QImage>

class QSvgRenderer;

/// A named vector drawing on a sheet.
struct SheetSymbol
{
    QSvgRenderer &sheet;
    QString name;
    QSizeF size;
};

/// A symbol drawn into pixels, with the symbol's own opacity.
class SpriteBitmap
{
public:
    /// Without w and h the bitmap has the symbol's size times scale. With constrain, fractions of a pixel are dropped;
    /// without it they are rounded up.
    explicit SpriteBitmap(const SheetSymbol &source, double scale = 1, double w = 0, double h = 0,
                          bool constrain = true);

    /// Null when the symbol could not be drawn.
    QImage bitmapData;
};
