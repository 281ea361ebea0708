#pragma once

#include <QImage>
#include <QList>

#include <memory>
#include <optional>

class FaceCascade;

/// Finds upright faces that look at the camera. OpenCV and its cascade are loaded for the first search.
class FaceDetector
{
public:
    /// Faces smaller than the window, in pixels, are passed over.
    explicit FaceDetector(int minimumWindow);
    ~FaceDetector();

    /// Finds nothing when the cascade cannot be loaded.
    QList<QRect> detect(const QImage &picture);

private:
    int m_minimumWindow;
    /// Null once loading has failed.
    std::optional<std::unique_ptr<FaceCascade>> m_cascade;
};
