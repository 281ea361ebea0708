#pragma once

#include "controllers/CustomCommand.h"
#include "events/AttendanceEvent.h"

/// Stores the authorised persons of every child of the teacher's classes.
class GetAuthorizationLists final : public CustomCommand
{
public:
    GetAuthorizationLists(Context &context, const AttendanceEvent &) : CustomCommand(context) {}

    void execute() override;

private:
    void onAPIResult(const QJsonObject &resultObj) override;
    void onAPIFailed(bool connected, const QString &error) override;
};
