/*
 * Ties one opening of the camera to one draft: ask() stores the draft and the callback, and the
 * photo event passes the picture to that callback once.
 */
#include "mediators/record/SelfieRequest.h"

#include "events/AppEvent.h"
#include "models/AttendanceModel.h"
#include "views/screens/MainScreen.h"

#include <utility>

SelfieRequest::SelfieRequest(EventDispatcher &bus, MainScreen &host, AttendanceModel &attendance)
    : m_host(host), m_attendance(attendance),
      m_photos(bus.on(AttendanceEvent::UPDATE_WEFIE_DATA, [this] { onPhoto(); }))
{}

void SelfieRequest::ask(const AttendancePtr &draft, Taken taken)
{
    // Asking again for the same departure must not spoil a photo that is already on its way.
    if (!isAwaitedBy(draft))
        m_cameraOpening = m_host.once(AppEvent::SHOW_WEFIE_CAMERA, [] {});
    m_draft = draft;
    m_taken = std::move(taken);
    m_host.setWefieCamera();
}

bool SelfieRequest::isAwaitedBy(const AttendancePtr &draft) const
{
    return draft && draft == m_draft && !m_cameraOpening.isActive();
}

void SelfieRequest::cancel()
{
    m_draft.reset();
    m_cameraOpening.cancel();
}

void SelfieRequest::onPhoto()
{
    // Emptied even when nobody waits, so that a discarded photo cannot be read later.
    const QString photo = std::exchange(m_attendance.wefieImageStr, "").value_or("");
    if (!isAwaitedBy(m_draft))
        return;
    // Cancelled before the callback runs, so that a new ask() made inside it survives.
    cancel();
    std::exchange(m_taken, {})(photo);
}
