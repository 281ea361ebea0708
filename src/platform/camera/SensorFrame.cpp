/*
 * Turns pictures between the way a person sees a scene and the way the sensor delivers it.
 * sensorFrame() fits an upright scene to the transposed mode size and then turns it;
 * uprightPicture() turns a frame back. Both take their angle from degreesToUpright(), which keeps
 * them inverse to each other.
 */
#include "platform/camera/SensorFrame.h"

#include "platform/Platform.h"

#include <QPainter>

namespace {

int degreesToUpright(int cameraIndex)
{
    return isMountedUpsideDown(cameraIndex) ? 270 : 90;
}

} // namespace

QImage sensorFrame(const QImage &scene, const CameraMode &mode, Framing framing)
{
    QImage upright(mode.size.transposed(), QImage::Format_RGB32);
    upright.fill(Qt::white);
    if (!scene.isNull()) {
        const auto proportions = framing == Framing::Crop ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio;
        const QImage scaled = scene.scaled(upright.size(), proportions, Qt::SmoothTransformation);
        // With Crop the offsets are zero or negative, so the overhang is cut evenly on both sides.
        QPainter(&upright).drawImage((upright.width() - scaled.width()) / 2, (upright.height() - scaled.height()) / 2,
                                     scaled);
    }
    // The opposite turn: for 90 degrees to upright the scene is turned by 270, and
    // uprightPicture() adds the missing 90.
    return turnedClockwise(upright, 360 - degreesToUpright(mode.index));
}

QImage uprightPicture(const QImage &frame, int cameraIndex)
{
    return turnedClockwise(frame, degreesToUpright(cameraIndex));
}

bool isMountedUpsideDown(int cameraIndex)
{
    return cameraIndex == CameraMode::FRONT && platform().device.system == OperatingSystem::Android;
}

QImage turnedClockwise(const QImage &picture, int degrees)
{
    return picture.transformed(QTransform().rotate(degrees));
}
