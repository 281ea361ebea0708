#pragma once

#include "mediators/record/DraftSave.h"
#include "mediators/record/SelfieRequest.h"
#include "views/screens/main/BusyIndicator.h"

/// What a long press on a tile records without opening the record: a departure, or a visual check without findings.
class QuickActions
{
public:
    QuickActions(Context &context, EventDispatcher &bus, MainScreen &host, std::function<void()> onSaved);

    /// Takes a photo of the fetching person first, where the centre asks for one.
    void checkOut(const AttendancePtr &row);
    void recordCleanCheck(const AttendancePtr &row);
    /// A save under way is still finished.
    void stop();

private:
    AttendancePtr begin(const AttendancePtr &row);
    bool takesSelfie() const;
    void save(const AttendancePtr &draft);
    void holdBusyIndicatorThroughCapture();

    MainScreen &m_host;
    AttendanceModel &m_attendance;
    TeacherModel &m_teachers;
    BusyIndicator m_busy;
    std::function<void()> m_onSaved;
    DraftSave m_save;
    SelfieRequest m_selfie;
    Subscription m_captureEnd;
};
