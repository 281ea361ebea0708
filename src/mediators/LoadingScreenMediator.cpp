/*
 * Starts three loads side by side, the two databases and the configuration, and counts their
 * endings in onLoaded(). When the last has ended, a database failure stops the start with a
 * message; otherwise the stored login is read. A complete login is tried and followed by the
 * version check, while a missing or refused one leads to the login screen. The main screen comes
 * once the resources are there, downloaded first if need be.
 */
#include "mediators/LoadingScreenMediator.h"

#include "core/AppConfig.h"
#include "database/DBConnection.h"
#include "database/LoginDBConnection.h"
#include "events/DatabaseEvent.h"
#include "events/LoadingEvent.h"
#include "events/LoginEvent.h"
#include "events/VersionCheckerEvent.h"
#include "framework/Context.h"
#include "framework/IOErrorEvent.h"
#include "models/AttendanceModel.h"
#include "models/LoginModel.h"
#include "views/screens/LoadingScreen.h"

LoadingScreenMediator::LoadingScreenMediator(Context &context, LoadingScreen &view)
    : Mediator(context), m_view(view), m_login(context.get<LoginModel>()), m_attendance(context.get<AttendanceModel>())
{}

void LoadingScreenMediator::onRegister()
{
    listen(m_bus, LoginEvent::COMPLETE, [this] { m_bus.dispatch(VersionCheckerEvent::PROCESS_VERSION_CHECK); });
    listen(m_bus, LoginEvent::FAILED, [this](const LoginEvent &failure) { proceedLoginView(failure.message); });
    listen(m_bus, VersionCheckerEvent::CHECK_SUCCESS, [this] { onVersionChecked(); });
    // A failed check goes on exactly like a successful one, so it does not keep the user out.
    listen(m_bus, VersionCheckerEvent::CHECK_ERROR, [this] { onVersionChecked(); });
    listen(m_bus, LoadingEvent::DOWNLOAD_RESOURCES_DONE, [this] { m_bus.dispatch(LoadingEvent::PROCEED_MAIN_VIEW); });
    // Comes after the listeners, so that nothing the loads set off can be missed.
    startLoads();
}

void LoadingScreenMediator::startLoads()
{
    // Each listener is attached before its load starts, as an answer may come at once.
    awaitDatabase(LoginDBConnection::eventDispatcher());
    LoginDBConnection::connect();
    awaitDatabase(DBConnection::eventDispatcher());
    DBConnection::connect();

    const auto loaded = [this] { onLoaded(); };
    // A configuration that cannot be read counts as an ended load too. Otherwise the count would
    // stop at 2 and the app would stay on this screen.
    m_subscriptions += AppConfig::eventDispatcher().once({Event::COMPLETE, loaded}, {IOErrorEvent::IO_ERROR, loaded});
    AppConfig::load();
}

void LoadingScreenMediator::awaitDatabase(EventDispatcher &connection)
{
    const auto failed = [this] {
        // Set before the count goes up, because this may be the third ending, which reads the
        // flag.
        m_hasDatabaseFailed = true;
        onLoaded();
    };
    m_subscriptions +=
        connection.once({DatabaseEvent::COMPLETE, [this] { onLoaded(); }}, {DatabaseEvent::FAILED, failed});
}

// A failure waits for the other loads too, since its text comes with the configuration.
void LoadingScreenMediator::onLoaded()
{
    // The first and second endings return here and the third goes on. A new load needs
    // MAX_LOAD_COUNT raised with it, and must report exactly one ending.
    if (++m_loadCount != MAX_LOAD_COUNT)
        return;
    if (m_hasDatabaseFailed) {
        m_view.setMessage(AppConfig::sysMsg("Text201"));
        return;
    }
    m_subscriptions += m_bus.once(LoginEvent::GET_LOGIN_INFO_COMPLETE, [this] { onLoginInfo(); });
    m_login.getLoginInfo();
}

void LoadingScreenMediator::onLoginInfo()
{
    if (m_login.username && m_login.password)
        m_bus.dispatch(LoginEvent::LOGIN_ATTENDANCE);
    else
        proceedLoginView();
}

void LoadingScreenMediator::proceedLoginView(const Text &message)
{
    m_bus.dispatch(LoadingEvent::PROCEED_LOGIN_VIEW, message);
    m_bus.dispatch(VersionCheckerEvent::PROCESS_VERSION_CHECK);
}

void LoadingScreenMediator::onVersionChecked()
{
    // After a download, DOWNLOAD_RESOURCES_DONE leads to the main screen without another version
    // check.
    m_bus.dispatch(m_attendance.checkIfHasDownloadedResources() ? LoadingEvent::PROCEED_MAIN_VIEW
                                                                : LoadingEvent::DOWNLOAD_RESOURCES);
}
