#include "mediators/lists/QuickActions.h"

#include "core/DateTimeManager.h"
#include "events/AppEvent.h"
#include "framework/Context.h"
#include "models/AttendanceModel.h"
#include "models/TeacherModel.h"
#include "models/vo/Centre.h"
#include "views/screens/MainScreen.h"

QuickActions::QuickActions(Context &context, EventDispatcher &bus, MainScreen &host, std::function<void()> onSaved)
    : m_host(host), m_attendance(context.get<AttendanceModel>()), m_teachers(context.get<TeacherModel>()), m_busy(host),
      m_onSaved(std::move(onSaved)), m_save(context, host.scanGate()), m_selfie(bus, host, m_attendance)
{}

void QuickActions::checkOut(const AttendancePtr &row)
{
    const AttendancePtr draft = begin(row);
    draft->mode = AttendanceModeType::GONE_HOME;
    if (!takesSelfie()) {
        save(draft);
        return;
    }
    m_selfie.ask(draft, [this, draft](const QString &photo) {
        draft->goneHomeWithImage = photo;
        save(draft);
    });
    holdBusyIndicatorThroughCapture();
}

// The busy indicator stays over the prompt and under the camera, and goes with the capture, photo or none.
void QuickActions::holdBusyIndicatorThroughCapture()
{
    PhotoCapture &capture = m_host.photoCapture();
    m_captureEnd = m_host.once(AppEvent::SHOW_WEFIE_CAMERA, [this, &capture] {
        // The capture opens on the same event, and may have ended at once.
        if (!capture.isUnderWay()) {
            m_busy.remove();
            return;
        }
        m_captureEnd = capture.ended.add([this] {
            m_captureEnd.cancel();
            m_busy.remove();
        });
    });
}

void QuickActions::recordCleanCheck(const AttendancePtr &row)
{
    const AttendancePtr draft = begin(row);
    draft->visualCheck = true;
    save(draft);
}

void QuickActions::stop()
{
    m_captureEnd.cancel();
    m_selfie.cancel();
    m_save.dropAnswer();
    m_busy.remove();
}

// The draft names its person from the start, since a scan may change the selection while the photo is taken.
AttendancePtr QuickActions::begin(const AttendancePtr &row)
{
    m_selfie.cancel();
    m_captureEnd.cancel();
    m_attendance.previousMode = row->mode;
    m_attendance.selectedAttendance = row;
    m_busy.show();
    return row->makeDraft(DateTimeManager::now());
}

bool QuickActions::takesSelfie() const
{
    const CentrePtr &centre = m_teachers.teacher->centre;
    return centre && centre->isEnableWefieInAttendance;
}

void QuickActions::save(const AttendancePtr &draft)
{
    m_save.start(draft, [this](bool isSaved) {
        if (isSaved) {
            // The recent list then comes from the store, which knows more than the server now.
            m_attendance.currentTimeStamp = DateTimeManager::getCurrentTime();
            m_attendance.scrollToChild = true;
            m_onSaved();
        } else {
            m_host.alertMsg("Update Error", AlertOptions::error());
        }
        // Only now, so that the read of the list has taken the busy indicator over.
        m_busy.remove();
    });
}
