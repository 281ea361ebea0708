#pragma once

#include "platform/Clock.h"

#include <QObject>

/// The device's clock, with timers on the event loop.
class SystemClock final : public Clock
{
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    std::chrono::milliseconds elapsed() const override;
    Timer after(std::chrono::milliseconds delay, std::function<void()> function) override;

private:
    QObject m_timers;
};
