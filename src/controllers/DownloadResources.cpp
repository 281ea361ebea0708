#include "controllers/DownloadResources.h"

#include "core/AppConfig.h"
#include "events/AttendanceEvent.h"
#include "framework/Context.h"
#include "models/AttendanceModel.h"

DownloadResources::DownloadResources(Context &context, const LoadingEvent &)
    : CustomCommand(context), m_attendance(context.get<AttendanceModel>())
{}

void DownloadResources::execute()
{
    showStatusSpinner(AppConfig::sysMsg("Text113"), true);
    m_answer = m_bus.once(AttendanceEvent::DONE_STUDENT_PHOTOS_DOWNLOAD, [this] { downloadStaffPhotos(); });
    m_attendance.downloadStudentPhoto();
}

void DownloadResources::downloadStaffPhotos()
{
    m_answer = m_bus.once(AttendanceEvent::DONE_STAFF_PHOTOS_DOWNLOAD, [this] { downloadAuthorisedPersonsPhotos(); });
    m_attendance.downloadStaffPhoto();
}

void DownloadResources::downloadAuthorisedPersonsPhotos()
{
    m_answer = m_bus.once(AttendanceEvent::DONE_AUTH_PHOTOS_DOWNLOAD, [this] { onComplete(); });
    m_attendance.downloadAtuhorizationsPhoto();
}

void DownloadResources::onComplete()
{
    m_attendance.updateDownloadResources();
    removeStatusSpinner();
    endWith(LoadingEvent(LoadingEvent::DOWNLOAD_RESOURCES_DONE));
}
