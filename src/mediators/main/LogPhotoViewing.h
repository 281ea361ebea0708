#pragma once

#include "mediators/main/MainScreenPart.h"
#include "views/screens/photo/PhotoViewer.h"

/// Opens the photo viewer on the photo that was tapped in a log line.
class LogPhotoViewing : public MainScreenPart
{
public:
    using MainScreenPart::MainScreenPart;

    void start();
    void stop();
    void onCancelImageViewer();

private:
    void onViewAttendanceLogImage(const AttendanceEvent &tap);
    void showPhotoOf(const AttendanceLog &log, const QImage &tapped);

    ViewPtr<PhotoViewer> m_photoViewer;
};
