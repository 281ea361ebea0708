#pragma once

#include "controllers/CustomCommand.h"
#include "events/VersionCheckerEvent.h"

#include <QUrl>

class ConfirmPopUp;

/// Asks the server for the newest version of the app and offers the update. It lives on while its offer is shown.
class ProcessVersionCheck final : public CustomCommand
{
public:
    ProcessVersionCheck(Context &context, const VersionCheckerEvent &);
    ~ProcessVersionCheck() override;

    void execute() override;

private:
    void onAPIResult(const QJsonObject &resultObj) override;
    void onAPIFailed(bool connected, const QString &error) override;
    /// The version concerns the app, whoever is logged in.
    void onLoggedOut() override {}
    void offerUpdate();
    void openUpdateLink();

    QUrl m_appUrl;
    ViewPtr<ConfirmPopUp> m_offer;
};
