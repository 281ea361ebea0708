/*
 * Checks two clocks: the simulated device's, where frame timers pause in the background and wall
 * timers do not, and the real system clock with a timer that cancels itself.
 */
#include "platform/SystemClock.h"
#include "support/TestDevice.h"

namespace {

TEST(ClockTest, AFrameTimerStandsStillInTheBackgroundWhileAWallTimerRuns)
{
    TestDevice device;
    const auto running = device.makePlatform();
    std::string fired;
    const Timer frame = running->frameClock.after(10s, [&] { fired += "frame "; });
    const Timer wall = running->clock->after(10s, [&] { fired += "wall "; });
    Timer cancelled = running->frameClock.after(10s, [&] { fired += "cancelled "; });

    device.advance(4s);
    running->lifecycle.setActive(false);
    const Timer late = running->frameClock.after(7s, [&] { fired += "late "; });
    cancelled.cancel();
    device.advance(1h);
    running->lifecycle.setActive(true);
    // The frame timer had run 4 s before the pause, so 5999 ms bring it to 9.999 s and the next
    // millisecond fires it. The late one, set during the pause, has its full 7 s still to go.
    device.advance(5999ms);
    EXPECT_EQ(fired, "wall ");

    device.advance(1ms);
    EXPECT_EQ(fired, "wall frame ");
    device.advance(1h);
    EXPECT_EQ(fired, "wall frame late ");
}

TEST(ClockTest, ARealRepeatingTimerCanBeCancelledFromItsOwnCall)
{
    SystemClock clock;
    int ticks = 0;
    Timer afterwards;
    Timer repeating = clock.every(0ms, [&] {
        if (++ticks < 3)
            return;
        repeating.cancel();
        // Gives a further tick time to show itself if the cancelling had not worked.
        afterwards = clock.after(1ms, [] {});
    });

    ASSERT_TRUE(pumpUntil([&] { return ticks >= 3 && !afterwards.isActive(); }));
    EXPECT_EQ(ticks, 3);
}

} // namespace
