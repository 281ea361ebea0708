#pragma once

#include "controllers/CustomCommand.h"
#include "events/LoginEvent.h"

/// Refreshes the teacher's name, picture and centre from the server.
class GetUserInfo final : public CustomCommand
{
public:
    GetUserInfo(Context &context, const LoginEvent &) : CustomCommand(context) {}

    void execute() override;

private:
    void onAPIResult(const QJsonObject &resultObj) override;
    void onAPIFailed(bool connected, const QString &error) override;
    void updateData(const QJsonObject &resultObj);
    void onComplete();
};
