/*
 * Runs one photo capture at a time and passes its outcome on as an event or a message. From
 * onTaken() on, scans are held; onEnd() and abandon() both lead to release(), which lets them go
 * and brings the scanner back.
 */
#include "mediators/main/SelfieCapture.h"

#include "core/AppConfig.h"
#include "events/AppEvent.h"
#include "models/AttendanceModel.h"
#include "views/screens/MainScreen.h"

void SelfieCapture::start()
{
    m_subscriptions += m_view.on(AppEvent::SHOW_WEFIE_CAMERA, [this] { showWefieCamera(); });
    m_subscriptions += m_view.leavingPage.add([this] { abandon(); });
    m_subscriptions += m_bus.on(AttendanceEvent::UPDATE_SUMMARY_PAGE, [this] { abandon(); });
}

void SelfieCapture::stop()
{
    m_subscriptions.clear();
    abandon();
}

void SelfieCapture::showWefieCamera()
{
    // A reading that comes meanwhile has the record ask a second time.
    if (m_isRunning)
        return;
    m_isRunning = true;
    m_view.removeIOSScanner();
    m_view.photoCapture().take({.pause = 1s,
                                .onTaken = [this] { onTaken(); },
                                .onEnd = [this](const PhotoCapture::Result &result) { onEnd(result); }});
}

void SelfieCapture::onTaken()
{
    m_scansHeld = m_view.scanGate().hold();
    m_busy.show("Text28");
}

void SelfieCapture::onEnd(const PhotoCapture::Result &result)
{
    // Comes before the outcome is reported, so that whatever the events below set off finds the
    // scans released and can start another selfie.
    release();
    switch (result.outcome) {
    case PhotoCapture::Outcome::Photo:
        // Stored before the event goes out, so its listeners find the photo in the model.
        m_attendance.wefieImageStr = result.base64;
        m_bus.dispatch(AttendanceEvent::UPDATE_WEFIE_DATA);
        break;
    case PhotoCapture::Outcome::NotAuthorised:
        m_view.alertMsg(result.message, AlertOptions::error());
        break;
    case PhotoCapture::Outcome::Unreadable:
        m_view.alertMsg("onIOCameraError", AlertOptions::error());
        m_bus.dispatch(AttendanceEvent::UPDATE_ATTENDANCE_MODE);
        break;
    case PhotoCapture::Outcome::Nothing:
        break;
    }
}

void SelfieCapture::abandon()
{
    m_view.photoCapture().abandon();
    // The prompt can be up without a running capture, so it is a reason to release too. With
    // neither, the scanner and the busy indicator are left alone.
    if (m_isRunning || m_view.isWefiePromptShown())
        release();
}

void SelfieCapture::release()
{
    m_isRunning = false;
    m_scansHeld.cancel();
    m_view.cancelWefiePrompt();
    m_busy.remove();
    m_view.showIOSBarcodeScanner();
}
