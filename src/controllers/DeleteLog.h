#pragma once

#include "controllers/CustomCommand.h"
#include "events/AttendanceEvent.h"

/// Deletes on the server a log that it already holds.
class DeleteLog final : public CustomCommand
{
public:
    DeleteLog(Context &context, AttendanceEvent event) : CustomCommand(context), m_event(std::move(event)) {}

    void execute() override;

private:
    void onAPIResult(const QJsonObject &resultObj) override;
    void onAPIFailed(bool connected, const QString &error) override;

    AttendanceEvent m_event;
};
