#pragma once

#include "core/CameraView.h"
#include "views/screens/photo/PhotoSource.h"

/// A camera's preview with a shutter. A camera that is missing or fails ends it without a picture.
class CameraScreen : public PhotoSource
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QImage preview READ preview NOTIFY changed)
    Q_PROPERTY(bool isMirrored READ isMirrored CONSTANT)

public:
    /// A device with one camera uses that, whichever is preferred.
    explicit CameraScreen(int preferredCamera);

    void creationComplete() override;
    void cleanUp() override;

    Q_INVOKABLE void shoot();

    QImage preview() const { return m_camera.getImage(); }
    /// People who look at themselves expect a mirror. The photo is never mirrored.
    bool isMirrored() const { return m_cameraIndex == CameraMode::FRONT; }

private:
    void onPreviewChanged();

    int m_cameraIndex;
    CameraView m_camera;
    Subscription m_frames;
};
