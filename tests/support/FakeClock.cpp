/*
 * Timers wait in a map sorted by due time, and advance() moves the time to each in turn before
 * calling it.
 */
#include "support/FakeClock.h"

Timer FakeClock::after(std::chrono::milliseconds delay, std::function<void()> function)
{
    std::erase_if(m_pending, [](const auto &entry) { return !entry.second.state->isActive(); });
    auto state = std::make_shared<Timer::State>();
    m_pending.emplace(m_elapsed + delay, Pending{state, std::move(function)});
    return Timer(std::move(state));
}

void FakeClock::advance(std::chrono::milliseconds duration, const std::function<void()> &afterEach)
{
    const auto end = m_elapsed + duration;
    while (!m_pending.empty() && m_pending.begin()->first <= end) {
        // Taken out before the call, since the function may start timers itself; one due by the
        // end still fires in this advance.
        const auto due = m_pending.extract(m_pending.begin());
        if (!due.mapped().state->isActive())
            continue;
        // After a stall() to 900 ms, a timer due at 500 ms fires at 900, as time must not run
        // back.
        m_elapsed = std::max(m_elapsed, due.key());
        due.mapped().state->end();
        due.mapped().function();
        if (afterEach)
            afterEach();
    }
    m_elapsed = end;
}
