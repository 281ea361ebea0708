#pragma once

#include "core/AppConfig.h"
#include "views/screens/MainScreen.h"

#include <utility>

/// A screen's use of the main screen's busy indicator. It removes only one that it asked for.
class BusyIndicator
{
public:
    explicit BusyIndicator(MainScreen &host) : m_host(host) {}

    void show(const QString &messageKey = "Text9")
    {
        m_isShown = true;
        m_host.showSpinner(AppConfig::sysMsg(messageKey));
    }

    void remove()
    {
        if (std::exchange(m_isShown, false))
            m_host.removeSpinner();
    }

private:
    MainScreen &m_host;
    bool m_isShown = false;
};
