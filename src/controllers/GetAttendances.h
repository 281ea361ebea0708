#pragma once

#include "controllers/CustomCommand.h"
#include "events/AttendanceEvent.h"

class AttendanceModel;
struct DayLists;

/// Loads the selected day's rows and logs from the server into the store, and the selected class into the model.
class GetAttendances final : public CustomCommand
{
public:
    GetAttendances(Context &context, AttendanceEvent event);

    void execute() override;

private:
    void onAPIResult(const QJsonObject &resultObj) override;
    void onAPIFailed(bool connected, const QString &error) override;
    void onLoggedOut() override;
    void store(const DayLists &lists);
    void updateData(const DayLists &lists);
    void fail(const Text &message, AttendanceEvent::Type type = AttendanceEvent::GET_ALL_LIST_FAILED);
    void endLoad(const AttendanceEvent &outcome);

    AttendanceModel &m_attendance;
    AttendanceEvent m_event;
    Subscription m_loading;
    QString m_day;
    int m_repliesBefore = 0;
    /// Only an answer for all of the teacher's classes tells who and what the server has dropped.
    bool m_coversAllClasses = false;
};
