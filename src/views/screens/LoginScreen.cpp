#include "views/screens/LoginScreen.h"

#include "core/Manager.h"
#include "core/StringManager.h"
#include "events/LoginEvent.h"
#include "framework/Stage.h"

bool LoginScreen::canSubmit() const
{
    return !Manager::isTextEmpty(m_username) && !Manager::isTextEmpty(m_password);
}

void LoginScreen::setMessage(const Text &message)
{
    if (message)
        change(m_message, *message);
}

void LoginScreen::submit()
{
    // The Enter key gets past a busy indicator, and would start a second login beside the first.
    const bool isCovered = !Stage::current().overlays().views().isEmpty();
    if (canSubmit() && !isCovered)
        dispatch(LoginEvent::LOGIN, StringManager::trim(m_username), StringManager::trim(m_password));
}
