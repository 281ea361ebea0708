#pragma once

#include "core/Exif.h"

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
    /// A copy on opaque white.
    static QImage processBitmap(const QImage &source);

    /// A rectangle, one pixel wider and higher than it is with its stroke. A fillColor of 0 means no fill, and
    /// roundedCorners is the diameter of the corners.
    static QImage coloredBackgroundSkin(double width, double height, QRgb fillColor = 0, QRgb borderColor = 0xFFFFFF,
                                        double borderThickness = 0, int roundedCorners = 0, int bgAlpha = 1);
    /// The selection band of a wheel picker: the fill between its two borders, centred vertically.
    static QImage spinnerListSelectionOverlay(int width, int height, const QImage &fillArea,
                                              const QImage &borderTopArea, const QImage &borderBottomArea);

    struct ImageOrientation
    {
        /// The EXIF tag; 9 without an EXIF block, 0 for a block without the tag.
        int orientation;
        ExifBlocks blocks;
    };

    static ImageOrientation getImageOrientation(const QByteArray &bytes);
    /// The clockwise turn, in degrees, that sets the photo upright.
    static int getEyeOrientedAngle(const ExifBlocks &blocks);
    /// Width and height are swapped for every tag but 1 and 3.
    static QImage getEyeOrientedBitmap(const QImage &bitmap, const ExifBlocks &blocks);
};
