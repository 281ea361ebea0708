/*
 * Switches the app between the login and main screens when the bus asks for it. The main screen
 * may have to wait for the answer to a permission request, which m_permission holds so that it can
 * be withdrawn.
 */
#include "mediators/MainAppMediator.h"

#include "core/Manager.h"
#include "events/LoadingEvent.h"
#include "framework/Context.h"
#include "models/AttendanceModel.h"
#include "platform/Permissions.h"
#include "platform/Platform.h"
#include "views/MainApp.h"

#include <QtDebug>

MainAppMediator::MainAppMediator(Context &context, MainApp &view)
    : Mediator(context), m_view(view), m_attendance(context.get<AttendanceModel>())
{}

void MainAppMediator::onRegister()
{
    m_attendance.getScannerState();
    listen(m_bus, LoadingEvent::PROCEED_LOGIN_VIEW, [this](const LoadingEvent &event) { showLoginScreen(event); });
    listen(m_bus, LoadingEvent::PROCEED_MAIN_VIEW, [this] { showMainScreen(); });
}

void MainAppMediator::showLoginScreen(const LoadingEvent &event)
{
    // An answer still outstanding would otherwise load the main screen over the login screen.
    m_permission.cancel();
    m_view.loadLoginScreen();
    m_view.setLoginScreenMessage(event.message);
}

void MainAppMediator::showMainScreen()
{
    // These platforms go straight on, without a request.
    if (platform().device.isDebuggerOnX86() || Manager::isIOS()) {
        m_view.loadMainScreen();
        return;
    }
    m_permission = platform().permissions->ensure(Permission::Storage, [this](bool isGranted) {
        // A refusal is logged and does not block: the main screen loads either way.
        if (!isGranted)
            qInfo() << "Access to the storage was refused";
        m_view.loadMainScreen();
    });
}
