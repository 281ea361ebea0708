#pragma once

#include "platform/camera/Cameras.h"

/// How a picture of other proportions gets those of a frame.
enum class Framing {
    /// It fills the frame and loses its edges.
    Crop,
    /// All of it shows, on white.
    Fit
};

/// The frame that this device's camera delivers of an upright scene.
QImage sensorFrame(const QImage &scene, const CameraMode &mode, Framing framing);

/// A frame of this device's camera with that index, as a person sees the scene.
QImage uprightPicture(const QImage &frame, int cameraIndex);

/// Whether that camera's frames need a half turn on top of the quarter turn.
bool isMountedUpsideDown(int cameraIndex);

QImage turnedClockwise(const QImage &picture, int degrees);
