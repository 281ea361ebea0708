#pragma once

#include "framework/EventDispatcher.h"
#include "platform/camera/Cameras.h"

/// A camera's live preview. It raises PROCESS_BITMAP and PROCESS_BITMAP_FOR_FACE_RECOGNITION once for each frame.
///
/// The camera is in use only while the frames run and the app is in the foreground.
class CameraView : public EventDispatcher
{
public:
    CameraView();

    void init(QSize captureSize, int frameRate = 24, double downsample = 1, bool isQuarterTurned = false);
    /// Takes the camera with that index in place of any other, and starts the frames.
    void selectCamera(int index);
    void addVideoEvent();
    void removeVideoEvent();
    void clear();

    /// Whether a camera has been found.
    bool hasImage() const { return m_hasImage; }
    /// The preview as displayed; null while no frame is shown.
    QImage getImage() const { return m_preview; }
    QSize previewSize() const { return m_isQuarterTurned ? m_mode.size.transposed() : m_mode.size; }
    double downsample() const { return m_downsample; }

    bool isQRCode = false;
    bool isFaceRecognition = false;

    /// The picture has changed, or a camera was found or lost.
    Callbacks<> previewChanged;

private:
    void setHasImage(bool hasImage);
    void updateCameraUse();
    void openCamera();
    void handleFrame(const QImage &frame);
    void showFrame(const QImage &frame);

    CameraMode m_mode;
    double m_downsample = 1;
    bool m_isQuarterTurned = false;
    bool m_hasImage = false;
    bool m_areFramesWanted = false;
    QImage m_preview;
    Subscription m_permission;
    Subscription m_camera;
    Subscriptions m_lifecycle;
};
