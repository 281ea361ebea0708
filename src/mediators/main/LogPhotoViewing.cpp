/*
 * Opens a new viewer as an overlay for a tapped log photo and closes it on its cancel event or
 * when the part stops. Both ways out go through onCancelImageViewer(), which keeps the screen's
 * isPhotoViewerOpen in step with the viewer.
 */
#include "mediators/main/LogPhotoViewing.h"

#include "core/Manager.h"
#include "models/vo/AttendanceLog.h"
#include "views/screens/MainScreen.h"

void LogPhotoViewing::start()
{
    m_subscriptions += m_bus.on(AttendanceEvent::VIEW_ATTENDANCE_LOG_IMAGE,
                                [this](const AttendanceEvent &tap) { onViewAttendanceLogImage(tap); });
}

void LogPhotoViewing::stop()
{
    m_subscriptions.clear();
    onCancelImageViewer();
}

void LogPhotoViewing::onCancelImageViewer()
{
    m_view.isPhotoViewerOpen = false;
    m_answer.cancel();
    m_photoViewer.reset();
}

void LogPhotoViewing::onViewAttendanceLogImage(const AttendanceEvent &tap)
{
    m_view.isPhotoViewerOpen = true;
    m_view.removeMessage();
    m_photoViewer = makeView<PhotoViewer>();
    m_answer = m_photoViewer->once(PopupEvent::CANCEL, [this] { onCancelImageViewer(); });
    // A tap without a log entry still opens the viewer, but no photo is set.
    if (tap.logItem)
        showPhotoOf(*tap.logItem, tap.searchVars.texture);
    Stage::current().addOverlay(*m_photoViewer, Stage::Layer::RootView);
}

void LogPhotoViewing::showPhotoOf(const AttendanceLog &log, const QImage &tapped)
{
    // An entry with visual check images shows the very picture that was tapped. For others, the
    // URL is used only while the entry has no texture yet.
    if (!Manager::isTextEmpty(log.visualCheckImages))
        m_photoViewer->setPhotoTexture(tapped);
    else if (log.photoTexture.isNull() && log.checkIfImageIsUrl())
        m_photoViewer->setPhotoURL(*log.authWithImage);
    else if (!log.checkIfEmptyImage())
        m_photoViewer->setPhotoTexture(log.photoTexture);
}
