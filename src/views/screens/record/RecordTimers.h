#pragma once

#include "platform/Platform.h"

#include <QObject>

/// The record screen's timers. The return after a save and the step after a reading share one slot, so that either
/// replaces the other.
///
/// The idle return is for a record that nobody touched although they could have. While a busy indicator covers the
/// screen and takes the touches, it stands still, and once the last indicator has gone it starts again from the
/// beginning.
class RecordTimers
{
public:
    using Action = std::function<void()>;

    RecordTimers();

    void startReturn(Action action) { startPending(3s, true, std::move(action)); }
    void startStep(Action action) { startPending(2s, false, std::move(action)); }
    void stopPending() { m_pending.cancel(); }
    bool isReturning() const { return m_isReturn && m_pending.isActive(); }

    void startIdle(Action action);
    void stopIdle();

private:
    void startPending(std::chrono::milliseconds delay, bool isReturn, Action action)
    {
        m_isReturn = isReturn;
        m_pending = platform().clock->after(delay, std::move(action));
    }
    /// Runs the idle timer while the screen can be touched, and stops it while it cannot.
    void followCover();

    Timer m_pending;
    bool m_isReturn = false;
    /// What the idle return does; none once it has done it or was stopped.
    Action m_idleAction;
    Timer m_idle;
    /// Ends the watch of the busy indicators with the timers.
    QObject m_coverWatch;
};
