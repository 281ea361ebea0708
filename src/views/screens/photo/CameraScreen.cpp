/*
 * Opens a camera, passes its preview on to the screen and ends with the current picture when the
 * shutter is pressed. Ending happens through the inherited callbacks, with an empty value if there
 * is no camera or its image is lost.
 */
#include "views/screens/photo/CameraScreen.h"

#include "core/Manager.h"
#include "platform/Platform.h"
#include "platform/camera/SensorFrame.h"

namespace {

constexpr QSize frameSize{1024, 768};
constexpr int frameRate = 24;

// The other camera is returned without being looked for, so creationComplete() still has to check
// that it exists.
int availableCamera(int preferred)
{
    if (platform().cameras->has(preferred))
        return preferred;
    return preferred == CameraMode::FRONT ? CameraMode::BACK : CameraMode::FRONT;
}

} // namespace

CameraScreen::CameraScreen(int preferredCamera) : m_cameraIndex(availableCamera(preferredCamera)) {}

void CameraScreen::creationComplete()
{
    if (!platform().cameras->has(m_cameraIndex)) {
        cancel();
        return;
    }
    m_camera.init(frameSize, frameRate, 1, true);
    m_camera.selectCamera(m_cameraIndex);
    m_frames = m_camera.previewChanged.add([this] { onPreviewChanged(); });
}

void CameraScreen::cleanUp()
{
    // The subscription goes first, so that a change raised by clearing the camera could not reach
    // onPreviewChanged() and cancel the screen.
    m_frames.cancel();
    m_camera.clear();
}

void CameraScreen::shoot()
{
    // Before the first frame there is no picture, and the shutter does nothing.
    const QImage upright = preview();
    if (upright.isNull())
        return;
    // iOS hands a photo over as its sensor lies, and the app turns every such photo a quarter turn clockwise.
    ended(Shot{.picture = Manager::isIOS() ? turnedClockwise(upright, 270) : upright});
}

void CameraScreen::onPreviewChanged()
{
    if (m_camera.hasImage())
        emit changed();
    else
        cancel();
}
