#pragma once

#include "core/AppConfig.h"
#include "framework/Subscription.h"

class MainScreen;

/// One user's share of the main screen's busy indicator, which stays until the last of its users has removed it.
class BusyIndicator
{
public:
    explicit BusyIndicator(MainScreen &host) : m_host(host) {}

    /// Shows the indicator with this system message, in place of this user's earlier one.
    void show(const QString &messageKey = "Text9");
    void remove() { m_hold.cancel(); }
    bool isShown() const { return m_hold.isActive(); }

private:
    MainScreen &m_host;
    Subscription m_hold;
};
