#pragma once

#include <QImage>

/// Fits and turns bitmaps, and draws plain rectangular skins.
class ImageManager
{
public:
    ImageManager() = delete;

    // Orientation codes, numbered like the EXIF tag. Any other code means no turn.
    static constexpr auto UPSIDE_DOWN = "3";
    static constexpr auto ROTATED_LEFT = "6";
    static constexpr auto ROTATED_RIGHT = "8";

    /// Fits the picture inside the box, keeping its proportions; a smaller picture is enlarged.
    static QImage resizeBitmap(const QImage &bmp, double maxWidth, double maxHeight);
    /// Fits the picture inside the square only when it is larger.
    static QImage capBitmap(const QImage &bmp, int maxSide);
    /// Turns the picture and, with isResize, fits it into the box when a side is above 640.
    static QImage checkBitmapOrientation(const QImage &content, const QString &orientation, bool isResize = false,
                                         double maxWidth = -1, double maxHeight = -1);
};
