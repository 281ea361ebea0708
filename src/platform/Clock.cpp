/*
 * Builds a repeating timer from one-shot ones: each firing arms the next through schedule(). The
 * Timer handed out holds the Repetition in its end callback, and ending it cancels whichever call
 * is pending.
 */
#include "platform/Clock.h"

namespace {

struct Repetition : std::enable_shared_from_this<Repetition>
{
    Repetition(Clock &clock, std::chrono::milliseconds interval, std::function<void()> function)
        : clock(clock), interval(interval), function(std::move(function))
    {}

    void schedule()
    {
        next = clock.after(interval, [this] {
            // The function may end the repeating timer and with it the last owner, so this object
            // must be held until the call returns.
            const auto keepAlive = shared_from_this();
            // Arming first lets the function cancel the repetition; armed afterwards, the next
            // call would survive that cancel.
            schedule();
            function();
        });
    }

    Clock &clock;
    std::chrono::milliseconds interval;
    std::function<void()> function;
    Timer next;
};

} // namespace

Timer Clock::every(std::chrono::milliseconds interval, std::function<void()> function)
{
    auto repetition = std::make_shared<Repetition>(*this, interval, std::move(function));
    repetition->schedule();
    return Timer::endingWith([repetition] { repetition->next.cancel(); });
}
