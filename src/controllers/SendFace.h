#pragma once

#include "controllers/CustomCommand.h"
#include "events/AttendanceEvent.h"

/// Asks the face search whose face a picture shows.
class SendFace final : public CustomCommand
{
public:
    SendFace(Context &context, const AttendanceEvent &event) : CustomCommand(context), m_search(event.searchVars) {}

    void execute() override;

private:
    void onAPIResult(const QJsonObject &resultObj) override;
    void onAPIFailed(bool connected, const QString &error) override;

    SearchVars m_search;
};
