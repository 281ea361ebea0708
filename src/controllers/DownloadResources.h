#pragma once

#include "controllers/CustomCommand.h"
#include "events/LoadingEvent.h"

class AttendanceModel;

/// Fetches the photos of the children, the staff and the authorised persons before the teacher needs them.
class DownloadResources final : public CustomCommand
{
public:
    DownloadResources(Context &context, const LoadingEvent &);

    void execute() override;

private:
    void downloadStaffPhotos();
    void downloadAuthorisedPersonsPhotos();
    void onComplete();

    AttendanceModel &m_attendance;
};
