/*
 * Lights the torch by running the back camera: turnOn() makes a LitCamera, and turnOff() or the
 * destructor ends the light by destroying it.
 */
#include "platform/camera/MultimediaTorch.h"

#include <QCamera>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoSink>

class MultimediaTorch::LitCamera
{
public:
    explicit LitCamera(const QCameraDevice &device) : m_camera(device)
    {
        // A phone tells whether it has a torch only once its camera runs.
        QObject::connect(&m_camera, &QCamera::activeChanged, &m_sink, [this](bool isActive) {
            // The signal also comes with false when the camera stops, which must not light the
            // torch again.
            if (isActive && m_camera.isTorchModeSupported(QCamera::TorchOn))
                m_camera.setTorchMode(QCamera::TorchOn);
        });
        m_session.setCamera(&m_camera);
        m_session.setVideoSink(&m_sink);
        m_camera.start();
    }

    ~LitCamera()
    {
        m_camera.setTorchMode(QCamera::TorchOff);
        m_camera.stop();
    }

private:
    QCamera m_camera;
    // Declared after the camera and so destroyed before it: as the connection's context, it cuts
    // off the signal first.
    QVideoSink m_sink;
    QMediaCaptureSession m_session;
};

MultimediaTorch::MultimediaTorch() = default;
MultimediaTorch::~MultimediaTorch() = default;

void MultimediaTorch::turnOn()
{
    const QList<QCameraDevice> cameras = QMediaDevices::videoInputs();
    const auto back = std::ranges::find(cameras, QCameraDevice::BackFace, &QCameraDevice::position);
    // A second call keeps the camera that is already running, and without a back-facing camera
    // nothing happens.
    if (!m_camera && back != cameras.end())
        m_camera = std::make_unique<LitCamera>(*back);
}

void MultimediaTorch::turnOff()
{
    m_camera.reset();
}
