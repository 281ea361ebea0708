#pragma once

#include "platform/camera/Cameras.h"

/// The real cameras, through Qt Multimedia. A single camera, such as a desktop's webcam, serves as either.
class MultimediaCameras final : public Cameras
{
public:
    bool has(int index) const override;
    Subscription open(const CameraMode &mode, Viewer viewer) override;
};
