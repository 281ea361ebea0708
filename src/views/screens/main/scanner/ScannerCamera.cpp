/*
 * Routes the camera's bitmap events to the code reader and its face events to the face finder, and
 * shows the preview in an overlay. prepare() comes first, then start(); stop() ends the frames and
 * discards what is still being decoded.
 */
#include "views/screens/main/scanner/ScannerCamera.h"

#include "core/ScreenManager.h"
#include "events/AttendanceEvent.h"
#include "events/CameraViewEvent.h"
#include "platform/Platform.h"
#include "views/screens/main/scanner/CaptureSize.h"
#include "views/screens/main/scanner/ScannerOverlay.h"

namespace {
constexpr int FRAME_RATE = 60;
constexpr double DOWNSAMPLE = 0.5;
} // namespace

ScannerCamera::ScannerCamera(MainScreen &host) : m_codes(host), m_faces(host)
{
    m_searches +=
        m_view.on(CameraViewEvent::PROCESS_BITMAP, [this](const CameraViewEvent &frame) { m_codes.read(frame.bmd); });
    m_searches +=
        m_view.on(AttendanceEvent::PROCESS_BITMAP_FOR_FACE_RECOGNITION, [this] { m_faces.search(m_view.getImage()); });
}

void ScannerCamera::prepare(int cameraIndex)
{
    // A camera that already has an image is kept as it is, and the index is then ignored.
    if (!m_view.hasImage()) {
        m_view.init(scannerCaptureSize(platform().device, ScreenManager::viewPort().size()), FRAME_RATE, DOWNSAMPLE,
                    true);
        m_view.selectCamera(cameraIndex);
    }
    m_view.removeVideoEvent();
    rearm();
}

void ScannerCamera::start(ScannerOverlay &overlay)
{
    // The callback holds the overlay by reference, so the overlay must live until stop() cancels
    // the subscription.
    m_preview = m_view.previewChanged.add([this, &overlay] {
        overlay.setSearching(m_view.isFaceRecognition && m_faces.isRequestOutstanding());
        if (m_view.hasImage())
            overlay.showPreview(m_view.previewSize(), m_view.getImage());
        else
            overlay.removePreview();
    });
    m_view.addVideoEvent();
}

void ScannerCamera::stop()
{
    m_preview.cancel();
    m_view.removeVideoEvent();
    // A code from a frame still in the decoder would otherwise reach the main screen after the
    // scanner has closed.
    m_codes.dropFrames();
    m_faces.arm();
}

void ScannerCamera::setFaceMode(bool isFaceMode)
{
    m_view.isFaceRecognition = isFaceMode;
    m_view.isQRCode = !isFaceMode;
    // A code seen just before the switch must not count as a scan in face mode.
    if (isFaceMode)
        m_codes.dropFrames();
}

void ScannerCamera::rearm()
{
    // In code mode an outstanding face request stays marked as such; stop() clears the mark in
    // either mode.
    if (m_view.isFaceRecognition)
        m_faces.arm();
    m_codes.attachScanHandler();
    m_codes.arm();
}
