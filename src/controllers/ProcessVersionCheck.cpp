#include "controllers/ProcessVersionCheck.h"

#include "core/AppConfig.h"
#include "core/Manager.h"
#include "events/PopupEvent.h"
#include "platform/Browser.h"
#include "platform/Platform.h"
#include "views/ui/popup/ConfirmPopUp.h"

namespace {

QString releaseAppId()
{
    const QString suffix = ".debug";
    QString id = AppConfig::appID();
    if (const qsizetype position = id.indexOf(suffix); position >= 0)
        id.remove(position, suffix.size());
    return id;
}

bool offersNewerVersion(const QJsonObject &reply)
{
    const Text version = ServerReply::text(reply, "version");
    ServerReply::expect(version.has_value(), "version");
    return Manager::parseVersionToNumber(*version) > Manager::parseVersionToNumber(platform().device.appVersion);
}

// Any other scheme would let the reply open a file or start another app.
bool isWebOrStoreAddress(const QUrl &url)
{
    static const QStringList schemes{"http", "https", "market", "itms", "itms-apps", "itms-appss"};
    return url.isValid() && schemes.contains(url.scheme());
}

} // namespace

ProcessVersionCheck::ProcessVersionCheck(Context &context, const VersionCheckerEvent &) : CustomCommand(context) {}

ProcessVersionCheck::~ProcessVersionCheck() = default;

void ProcessVersionCheck::execute()
{
    processAPI({{"action", "getapplatestversion"},
                {"appId", releaseAppId()},
                {"appType", Manager::isAndroid() ? "android" : "ios"}},
               {.statusSpinnerMessage = AppConfig::sysMsg("Text5")});
}

void ProcessVersionCheck::onAPIResult(const QJsonObject &resultObj)
{
    if (ServerReply::result(resultObj) == SUCCESS && offersNewerVersion(resultObj)) {
        m_appUrl = resultObj["url"].toString().trimmed();
        offerUpdate();
    }
    m_bus.dispatch(VersionCheckerEvent::CHECK_SUCCESS);
    if (!m_offer)
        end();
}

void ProcessVersionCheck::onAPIFailed(bool, const QString &)
{
    endWith(VersionCheckerEvent(VersionCheckerEvent::CHECK_ERROR));
}

void ProcessVersionCheck::offerUpdate()
{
    m_offer = ConfirmPopUp::make();
    m_answer = m_offer->once({PopupEvent::OK, [this] { openUpdateLink(); }}, {PopupEvent::CANCEL, [this] { end(); }});
    m_offer->showMessage(AppConfig::uiMsg("Label180"), AppConfig::sysMsg("Text78"));
}

void ProcessVersionCheck::openUpdateLink()
{
    if (isWebOrStoreAddress(m_appUrl))
        platform().browser->open(m_appUrl);
    end();
}
