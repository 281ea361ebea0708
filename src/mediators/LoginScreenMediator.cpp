#include "mediators/LoginScreenMediator.h"

#include "events/LoadingEvent.h"
#include "events/LoginEvent.h"
#include "framework/Context.h"
#include "models/AttendanceModel.h"
#include "views/screens/LoginScreen.h"

#include <utility>

LoginScreenMediator::LoginScreenMediator(Context &context, LoginScreen &view)
    : Mediator(context), m_view(view), m_attendance(context.get<AttendanceModel>())
{}

void LoginScreenMediator::onRegister()
{
    m_attendance.getScannerState(false);
    listen(m_view, LoginEvent::LOGIN, [this](const LoginEvent &typed) {
        // The busy indicator is gone while the answer is stored or the network is probed. A second login started then
        // would end behind the main screen and could undo the first.
        if (!std::exchange(m_isLoggingIn, true))
            m_bus.dispatch(LoginEvent::LOGIN, typed.username, typed.password);
    });
    listen(m_bus, LoginEvent::COMPLETE, [this] { m_bus.dispatch(LoadingEvent::PROCEED_MAIN_VIEW); });
    listen(m_bus, LoginEvent::FAILED, [this](const LoginEvent &failure) {
        m_isLoggingIn = false;
        m_view.setMessage(failure.message);
    });
}
