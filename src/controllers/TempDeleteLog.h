#pragma once

#include "controllers/CustomCommand.h"
#include "events/AttendanceEvent.h"

/// Asks the server for the provisional deletion of a log.
class TempDeleteLog final : public CustomCommand
{
public:
    TempDeleteLog(Context &context, const AttendanceEvent &event) : CustomCommand(context), m_log(event.logItem) {}

    void execute() override;

private:
    void onAPIResult(const QJsonObject &resultObj) override;
    void onAPIFailed(bool connected, const QString &error) override;

    AttendanceLogPtr m_log;
};
