#pragma once

#include "controllers/CustomCommand.h"
#include "events/AttendanceEvent.h"

/// Asks whether the server holds data that is newer than today's newest log on this device.
class CheckIfServerHasLatestData final : public CustomCommand
{
public:
    CheckIfServerHasLatestData(Context &context, const AttendanceEvent &event)
        : CustomCommand(context), m_isSingleClass(event.searchVars.singleClass)
    {}

    void execute() override;

private:
    void onAPIResult(const QJsonObject &resultObj) override;
    void onAPIFailed(bool connected, const QString &error) override;
    void fail(const Text &message);

    bool m_isSingleClass;
};
