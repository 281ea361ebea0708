#pragma once

#include "platform/Platform.h"

/// The record screen's timers. The return after a save and the step after a reading share one slot, so that either
/// replaces the other.
class RecordTimers
{
public:
    using Action = std::function<void()>;

    void startReturn(Action action) { startPending(3s, true, std::move(action)); }
    void startStep(Action action) { startPending(2s, false, std::move(action)); }
    void stopPending() { m_pending.cancel(); }
    bool isReturning() const { return m_isReturn && m_pending.isActive(); }

    void startIdle(Action action) { m_idle = platform().frameClock.after(30s, std::move(action)); }
    void stopIdle() { m_idle.cancel(); }

private:
    void startPending(std::chrono::milliseconds delay, bool isReturn, Action action)
    {
        m_isReturn = isReturn;
        m_pending = platform().clock->after(delay, std::move(action));
    }

    Timer m_pending;
    bool m_isReturn = false;
    Timer m_idle;
};
