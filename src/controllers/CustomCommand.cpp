#include "controllers/CustomCommand.h"

#include "core/AppConfig.h"
#include "core/InternetConnManager.h"
#include "core/MyConstants.h"
#include "database/DBConnection.h"
#include "events/LoadingEvent.h"
#include "events/LogoutEvent.h"
#include "platform/Http.h"
#include "platform/Platform.h"
#include "views/ui/popup/StatusSpinner.h"

namespace {

constexpr auto watchdogDelay = 30s;

} // namespace

CustomCommand::CustomCommand(Context &context) : Command(context), NO_CONNECTION_MESSAGE(AppConfig::sysMsg("Text1"))
{
    // The main screen's logout shows on the bus only as the return to the login screen.
    const auto loggedOut = [this] { onLoggedOut(); };
    m_logout = m_bus.once({LoadingEvent::PROCEED_LOGIN_VIEW, loggedOut}, {LogoutEvent::COMPLETE, loggedOut});
}

CustomCommand::~CustomCommand() = default;

void CustomCommand::processAPI(FormFields fields, RequestOptions options)
{
    processAPI(AppConfig::requestURL(), std::move(fields), std::move(options));
}

void CustomCommand::processAPI(const QString &requestURL, FormFields fields, RequestOptions options)
{
    m_requestURL = requestURL;
    m_fields = std::move(fields);
    m_options = std::move(options);
    m_retryCount = 0;
    if (m_options.statusSpinnerMessage)
        showStatusSpinner(*m_options.statusSpinnerMessage, true);
    callAPI();
}

void CustomCommand::callAPI()
{
    HttpRequest request = HttpRequest::formPost(m_requestURL, m_fields);
    request.idleTimeout = MyConstants::IDLE_TIMEOUT;
    m_watchdog = platform().clock->after(watchdogDelay, [this] { giveUp(AppConfig::sysMsg("Text113")); });
    m_answer = platform().http->send(request, [this](const HttpReply &reply) { onReply(reply); });
}

void CustomCommand::onReply(const HttpReply &reply)
{
    m_watchdog.cancel();
    if (reply.error)
        onError(reply.error->isSecurityError ? "Security Error" : "IO Error", QString::number(reply.error->id));
    else
        readReply(reply.body);
}

void CustomCommand::readReply(const QByteArray &body)
{
    if (m_options.autoClosedStatusSpiner)
        removeStatusSpinner();
    try {
        const QString envelope = m_options.isFaceRcognition ? "Response" : "quillora";
        onAPIResult(ServerReply::object(ServerReply::parse(body), envelope));
    } catch (const std::exception &error) {
        // An error page may echo the form, in any encoding.
        const QString quotedBody = field("password") ? QString() : QString::fromUtf8(body);
        onError("Result", error.what() + (':' + quotedBody));
    }
}

void CustomCommand::onError(const QString &source, const QString &error)
{
    if (m_options.retryOnFailed && m_retryCount < maxRetryCount) {
        ++m_retryCount;
        callAPI();
    } else {
        giveUp(field("action").value_or("") + ' ' + source + ": " + error);
    }
}

void CustomCommand::giveUp(const QString &errorMessage)
{
    removeStatusSpinner();
    m_answer.cancel();
    m_answer = InternetConnManager::urlMonitor().check(
        [this, errorMessage](bool connected) { onAPIFailed(connected, errorMessage); });
}

Text CustomCommand::field(const QString &name) const
{
    const auto found = std::ranges::find(m_fields, name, &FormFields::value_type::first);
    return found == m_fields.end() ? std::nullopt : Text(found->second);
}

void CustomCommand::showStatusSpinner(const QString &message, bool modal)
{
    m_statusSpinner = StatusSpinner::show(message, modal, Stage::Layer::RootView);
}

void CustomCommand::removeStatusSpinner()
{
    m_statusSpinner.reset();
}

void CustomCommand::storeAtOnce(std::function<void()> write, std::function<void(StoreOutcome, const QString &)> done)
{
    m_answer =
        DBConnection::conn()->begin([this, write = std::move(write), done = std::move(done)](const SqlResult &begun) {
            if (begun.error) {
                done(StoreOutcome::NotBegun, *begun.error);
                return;
            }
            write();
            m_answer = DBConnection::conn()->commit([done](const SqlResult &ended) {
                done(ended.error ? StoreOutcome::NotCommitted : StoreOutcome::Committed, ended.error.value_or(""));
            });
        });
}

QString CustomCommand::failureMessage(bool connected, const QString &key) const
{
    return connected ? AppConfig::sysMsg(key) : NO_CONNECTION_MESSAGE;
}

void CustomCommand::end()
{
    m_watchdog.cancel();
    m_answer.cancel();
    removeStatusSpinner();
    finish();
}

void CustomCommand::endWith(const Event &outcome)
{
    m_bus.dispatch(outcome);
    end();
}
