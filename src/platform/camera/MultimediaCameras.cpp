#include "platform/camera/MultimediaCameras.h"

#include "platform/camera/SensorFrame.h"

#include <QCamera>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoSink>

namespace {

QCameraDevice cameraWithIndex(int index)
{
    const QList<QCameraDevice> cameras = QMediaDevices::videoInputs();
    if (cameras.isEmpty() || (index != CameraMode::BACK && index != CameraMode::FRONT))
        return {};
    const auto side = index == CameraMode::FRONT ? QCameraDevice::FrontFace : QCameraDevice::BackFace;
    const auto facing = std::ranges::find(cameras, side, &QCameraDevice::position);
    return facing != cameras.end() ? *facing : cameras.value(index, cameras.first());
}

/// The smallest format that fills a frame whichever way the camera stands; none leaves the choice to the camera.
QCameraFormat leanestFormat(const QCameraDevice &device, QSize frameSize)
{
    const int side = std::max(frameSize.width(), frameSize.height());
    const auto cost = [](const QCameraFormat &format) {
        return std::pair(format.resolution().width() * format.resolution().height(), -format.maxFrameRate());
    };
    QCameraFormat leanest;
    for (const QCameraFormat &format : device.videoFormats()) {
        const bool isLargeEnough = format.resolution().width() >= side && format.resolution().height() >= side;
        if (isLargeEnough && (leanest.isNull() || cost(format) < cost(leanest)))
            leanest = format;
    }
    return leanest;
}

/// One run of a camera.
class Capture : public QObject
{
public:
    Capture(const CameraMode &mode, Cameras::Viewer viewer) : m_mode(mode), m_viewer(std::move(viewer))
    {
        // Frames arrive from another thread and may queue up, so only the newest is converted, once the queue is empty.
        m_delivery.setSingleShot(true);
        connect(&m_sink, &QVideoSink::videoFrameChanged, &m_delivery, qOverload<>(&QTimer::start));
        connect(&m_delivery, &QTimer::timeout, this, &Capture::deliverFrame);
        connect(&m_camera, &QCamera::errorOccurred, this, &Capture::reportError, Qt::QueuedConnection);
        m_session.setCamera(&m_camera);
        m_session.setVideoSink(&m_sink);
    }

    void start(const QCameraDevice &device)
    {
        if (device.isNull()) {
            QTimer::singleShot(0, this, &Capture::reportError);
            return;
        }
        m_camera.setCameraDevice(device);
        m_camera.setCameraFormat(leanestFormat(device, m_mode.size));
        // Cards are held close.
        if (m_camera.isFocusModeSupported(QCamera::FocusModeAutoNear))
            m_camera.setFocusMode(QCamera::FocusModeAutoNear);
        m_camera.start();
    }

    /// The viewer may be the one who ends the run, so the deletion waits.
    void end()
    {
        m_hasEnded = true;
        m_camera.stop();
        deleteLater();
    }

private:
    void deliverFrame()
    {
        if (m_hasEnded)
            return;
        const QImage scene = sceneOf(m_sink.videoFrame());
        if (!scene.isNull())
            m_viewer.onFrame(sensorFrame(scene, m_mode, Framing::Crop));
    }

    void reportError()
    {
        if (!m_hasEnded && m_viewer.onError)
            m_viewer.onError();
    }

    CameraMode m_mode;
    Cameras::Viewer m_viewer;
    bool m_hasEnded = false;
    QTimer m_delivery;
    QCamera m_camera;
    QVideoSink m_sink;
    QMediaCaptureSession m_session;
};

} // namespace

QImage sceneOf(const QVideoFrame &frame)
{
    // toImage() turns the picture first and then mirrors it from left to right.
    const QImage picture = frame.toImage();
    return frame.mirrored() ? picture.mirrored(true, false) : picture;
}

bool MultimediaCameras::has(int index) const
{
    return !cameraWithIndex(index).isNull();
}

Subscription MultimediaCameras::open(const CameraMode &mode, Viewer viewer)
{
    auto *capture = new Capture(mode, std::move(viewer));
    capture->start(cameraWithIndex(mode.index));
    return Subscription::endingWith([capture] { capture->end(); });
}
