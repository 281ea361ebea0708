/*
 * Makes timers that count foreground time only, out of one-shot timers of the Clock. Deactivation
 * cancels the clock's timer and keeps the rest of the delay, and activation starts a new one for
 * that rest.
 */
#include "platform/FrameClock.h"

#include "platform/Lifecycle.h"

namespace {

struct PausableTimer
{
    void resume()
    {
        resumedAt = clock.elapsed();
        running = clock.after(remaining, fire);
    }

    void pause()
    {
        running.cancel();
        // Of 500 ms, a pause after 200 ms leaves 300 ms. A pause that comes after the due time
        // leaves 0, not a negative delay.
        remaining = std::max(0ms, remaining - (clock.elapsed() - resumedAt));
    }

    Clock &clock;
    std::chrono::milliseconds remaining;
    std::function<void()> fire;
    std::chrono::milliseconds resumedAt{};
    Timer running;
    Subscriptions lifecycle;
};

} // namespace

Timer FrameClock::after(std::chrono::milliseconds delay, std::function<void()> function)
{
    auto state = std::make_shared<Timer::State>();
    auto fire = [state, function = std::move(function)] {
        state->end();
        function();
    };
    auto timer = std::make_shared<PausableTimer>(PausableTimer{m_clock, delay, std::move(fire)});
    // The callbacks take a raw pointer because the timer owns these subscriptions; a shared one
    // would make it own itself.
    timer->lifecycle += m_lifecycle.activated.add([timer = timer.get()] { timer->resume(); });
    timer->lifecycle += m_lifecycle.deactivated.add([timer = timer.get()] { timer->pause(); });
    // In the background nothing starts yet: the first activation begins the full delay.
    if (m_lifecycle.isActive())
        timer->resume();
    // The timer belongs to this function, which the subscription drops when it ends.
    state->onEnd = [timer] { timer->running.cancel(); };
    return Timer(std::move(state));
}
