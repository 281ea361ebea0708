#pragma once

#include "controllers/CustomCommand.h"
#include "events/AttendanceEvent.h"

class AttendanceModel;

/// Refreshes one child's row and logs of a day from the server.
class GetAttendanceRecord final : public CustomCommand
{
public:
    GetAttendanceRecord(Context &context, const AttendanceEvent &event);

    void execute() override;

private:
    void onAPIResult(const QJsonObject &resultObj) override;
    void onAPIFailed(bool connected, const QString &error) override;
    void readLogs();
    void fail(const Text &message);

    AttendanceModel &m_attendance;
    int m_childId;
    QDateTime m_date;
};
