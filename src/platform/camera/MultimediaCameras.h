#pragma once

#include "platform/camera/Cameras.h"

class QVideoFrame;

/// The real cameras, through Qt Multimedia. A single camera, such as a desktop's webcam, serves as either.
class MultimediaCameras final : public Cameras
{
public:
    bool has(int index) const override;
    Subscription open(const CameraMode &mode, Viewer viewer) override;
};

/// The frame's picture as the scene stands before the camera: turned as the frame says, but not mirrored as Qt may
/// mirror a front camera's, for a selfie.
QImage sceneOf(const QVideoFrame &frame);
