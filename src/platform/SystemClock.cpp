/*
 * Measures time on a steady clock and runs delayed functions through timers on the event loop.
 */
#include "platform/SystemClock.h"

#include <QPointer>
#include <QTimer>

std::chrono::milliseconds SystemClock::elapsed() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

Timer SystemClock::after(std::chrono::milliseconds delay, std::function<void()> function)
{
    auto *timer = new QTimer(&m_timers);
    auto state = std::make_shared<Timer::State>();
    // The timer dies with the clock, perhaps before the state does.
    state->onEnd = [timer = QPointer(timer)] {
        if (!timer)
            return;
        timer->stop();
        timer->deleteLater();
    };
    QObject::connect(timer, &QTimer::timeout, timer, [state, function = std::move(function)] {
        // The timer repeats by default, so it is ended before the function runs.
        state->end();
        function();
    });
    timer->setTimerType(Qt::PreciseTimer);
    timer->start(delay);
    return Timer(std::move(state));
}
