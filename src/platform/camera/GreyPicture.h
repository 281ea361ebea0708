#pragma once

#include <QByteArray>
#include <QImage>

/// A picture as the code libraries take it: one byte of brightness a pixel, the rows without padding between them.
struct GreyPicture
{
    QByteArray pixels;
    int width = 0;
    int height = 0;
};

/// Empty for a null picture. One larger than a camera delivers is reduced first, so that a search stays short.
GreyPicture greyPictureOf(const QImage &picture);
