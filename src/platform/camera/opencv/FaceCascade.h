#pragma once

#include <QImage>
#include <QList>

/// What the module that holds OpenCV offers to FaceDetector.
class FaceCascade
{
public:
    virtual ~FaceCascade() = default;

    virtual QList<QRect> find(const QImage &picture, int minimumWindow) = 0;
};

/// The module's entry. The caller owns the cascade; null when the file holds none.
extern "C" FaceCascade *loadFaceCascade(const char *file);
