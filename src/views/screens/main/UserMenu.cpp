/*
 * Shows the menu for a short time and passes its choices on to the host, the header and the
 * settings panel.
 */
#include "views/screens/main/UserMenu.h"

#include "core/AppConfig.h"
#include "events/AppEvent.h"
#include "events/LogoutEvent.h"
#include "platform/Platform.h"
#include "views/screens/MainScreen.h"

namespace {

bool speaksEnglish()
{
    return AppConfig::selectedLanguage() == AppConfig::ENGLISH_LANGUAGE;
}

} // namespace

void UserMenu::open()
{
    // Ends the earlier timer and showing first, so that opening again gives the full two seconds.
    close();
    m_host.clearCameraTimeout();
    Stage::current().addOverlay(*this, Stage::Layer::Stage);
    m_closing = platform().clock->after(2s, [this] { close(); });
}

void UserMenu::close()
{
    m_closing.cancel();
    Stage::current().remove(*this);
}

bool UserMenu::offersDismissal() const
{
    return !m_host.header()->isDismissal();
}

QString UserMenu::otherLanguage() const
{
    // Names the language that a tap would bring, so English in use gives the Chinese label.
    return speaksEnglish() ? AppConfig::CL : AppConfig::EL;
}

void UserMenu::toggleMode()
{
    // Flipped before the event goes out, so that its receivers find the new mode in the header.
    m_host.header()->flipMode();
    m_host.dispatch(AttendanceEvent::TOGGLE_ATTENDANCE_MODE);
}

void UserMenu::changeLanguage()
{
    m_host.dispatch(AppEvent::CHANGE_LANGUAGE,
                    speaksEnglish() ? AppConfig::CHINESE_LANGUAGE : AppConfig::ENGLISH_LANGUAGE);
}

void UserMenu::openSettings()
{
    if (m_host.currentStatusGoneHome)
        return;
    m_host.clearCameraTimeout();
    // Closing also cancels the timer, so no menu is left beside the panel.
    close();
    m_host.settingsPanel().open();
}

void UserMenu::logOut()
{
    m_host.dispatch(LogoutEvent::LOGOUT);
}
