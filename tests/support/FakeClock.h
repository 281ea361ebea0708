#pragma once

#include "platform/Clock.h"

#include <map>

/// Time that passes only when a test says so. It starts on Tuesday 5 March 2024 at 08:00.
class FakeClock final : public Clock
{
public:
    QDateTime now() const override { return m_start.addMSecs(m_elapsed.count()); }
    std::chrono::milliseconds elapsed() const override { return m_elapsed; }
    Timer after(std::chrono::milliseconds delay, std::function<void()> function) override;

    /// Sets the date, as a user would; no timer notices.
    void setNow(const QDateTime &now) { m_start = now.addMSecs(-m_elapsed.count()); }
    /// Fires the timers that fall due, each at its own time, and calls afterEach after every one.
    void advance(std::chrono::milliseconds duration, const std::function<void()> &afterEach = {});
    /// Runs on while the process stands still: the timers that fall due meanwhile fire late, at the next advance.
    void stall(std::chrono::milliseconds duration) { m_elapsed += duration; }

private:
    struct Pending
    {
        std::shared_ptr<Timer::State> state;
        std::function<void()> function;
    };

    QDateTime m_start{QDate(2024, 3, 5), QTime(8, 0)};
    std::chrono::milliseconds m_elapsed{};
    std::multimap<std::chrono::milliseconds, Pending> m_pending;
};
