#include "core/CameraView.h"

#include "events/AttendanceEvent.h"
#include "events/CameraViewEvent.h"
#include "framework/Defer.h"
#include "platform/Platform.h"
#include "platform/camera/SensorFrame.h"

CameraView::CameraView()
{
    m_lifecycle += platform().lifecycle.activated.add([this] { updateCameraUse(); });
    m_lifecycle += platform().lifecycle.deactivated.add([this] { updateCameraUse(); });
}

void CameraView::init(QSize captureSize, int frameRate, double downsample, bool isQuarterTurned)
{
    m_mode.size = captureSize;
    m_mode.frameRate = frameRate;
    m_downsample = std::clamp(downsample, 0.001, 1.0);
    m_isQuarterTurned = isQuarterTurned;
}

void CameraView::selectCamera(int index)
{
    clear();
    if (!platform().cameras->has(index))
        return;
    m_mode.index = index;
    m_areFramesWanted = true;
    m_permission = platform().cameras->ensurePermission([this](bool isGranted) { setHasImage(isGranted); });
}

void CameraView::addVideoEvent()
{
    m_areFramesWanted = true;
    updateCameraUse();
}

void CameraView::removeVideoEvent()
{
    m_areFramesWanted = false;
    updateCameraUse();
}

void CameraView::clear()
{
    m_permission.cancel();
    m_areFramesWanted = false;
    setHasImage(false);
}

void CameraView::setHasImage(bool hasImage)
{
    m_hasImage = hasImage;
    updateCameraUse();
}

void CameraView::updateCameraUse()
{
    if (!m_hasImage || !m_areFramesWanted || !platform().lifecycle.isActive()) {
        m_camera.cancel();
        // The next person must not be greeted by the face of the last.
        m_preview = {};
    } else if (!m_camera.isActive()) {
        // Opening is slow, and callers start, stop and start the frames in one go.
        m_camera = defer([this] { openCamera(); });
    }
    previewChanged();
}

void CameraView::openCamera()
{
    m_camera = platform().cameras->open(m_mode, {.onFrame = [this](const QImage &frame) { handleFrame(frame); },
                                                 .onError = [this] { setHasImage(false); }});
}

void CameraView::handleFrame(const QImage &frame)
{
    try {
        if (isQRCode)
            dispatch(CameraViewEvent::PROCESS_BITMAP, frame);
        // A code that was found may have closed the scanner.
        if (!m_camera.isActive())
            return;
        showFrame(frame);
        if (isFaceRecognition)
            dispatch(AttendanceEvent::PROCESS_BITMAP_FOR_FACE_RECOGNITION);
    } catch (const std::exception &error) {
        qDebug("A camera frame was skipped: %s", error.what());
    }
}

void CameraView::showFrame(const QImage &frame)
{
    m_preview = turnedClockwise(frame, (isMountedUpsideDown(m_mode.index) ? 180 : 0) + (m_isQuarterTurned ? 90 : 0));
    previewChanged();
}
