#pragma once

#include "framework/Callbacks.h"

/// Whether the app is in the foreground, and the way to end it.
class Lifecycle
{
public:
    bool isActive() const { return m_isActive; }

    /// Repeating the present state changes nothing.
    void setActive(bool isActive)
    {
        if (isActive == m_isActive)
            return;
        m_isActive = isActive;
        (isActive ? activated : deactivated)();
    }

    void exit() const { exitRequested(); }

    Callbacks<> activated;
    Callbacks<> deactivated;
    Callbacks<> exitRequested;

private:
    bool m_isActive = true;
};
