#pragma once

#include "platform/Clock.h"

class Lifecycle;

/// Timers that stand still while the app is in the background.
class FrameClock
{
public:
    FrameClock(Clock &clock, Lifecycle &lifecycle) : m_clock(clock), m_lifecycle(lifecycle) {}

    Timer after(std::chrono::milliseconds delay, std::function<void()> function);

private:
    Clock &m_clock;
    Lifecycle &m_lifecycle;
};
