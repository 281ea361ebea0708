// The app's memory over a thousand check-ins. Only the time between them is faked.
#include "bench/support/Report.h"
#include "bench/support/app/RunningApp.h"
#include "support/FakeClock.h"

#include <QGuiApplication>
#include <QQuickWindow>

namespace {

// In percent of the early figure: 100 MB after 100 check-ins and 104 MB after 1,000 make a growth
// of 4, which is within the limit.
constexpr double GROWTH_LIMIT_PERCENT = 5;
/// The queue at the door ends after this many children, and the app uploads their logs and reloads its lists.
constexpr int QUEUE_LENGTH = 50;

class GrowthBench
{
public:
    int run()
    {
        const double early = megabytesAfter(100);
        m_report.note("memory after 100 check-ins", early, "MB");
        const double late = megabytesAfter(1000);
        m_report.atMost("growth until the 1,000th", 100 * (late / early - 1), GROWTH_LIMIT_PERCENT, "%");
        return m_report.exitCode();
    }

private:
    // checkIns is a total, not an addition: m_checkIns carries over between calls, so the second
    // call goes on from 100 and does 900 more.
    double megabytesAfter(int checkIns)
    {
        while (m_checkIns < checkIns) {
            checkIn(LargeCentre::FIRST_CHILD_ID + m_checkIns % LargeCentre::CHILD_COUNT);
            // Counted before the test, so the 50th check-in ends the first queue, and the 100th
            // ends one just before the memory is read.
            if (++m_checkIns % QUEUE_LENGTH == 0)
                advance(2min);
            // Each child has then been in once, and the ids start over from the first, so the
            // clock must move to another day first.
            if (m_checkIns % LargeCentre::CHILD_COUNT == 0)
                startNextDay();
        }
        return residentMegabytes(QCoreApplication::applicationPid());
    }

    void checkIn(int childId)
    {
        m_app.type(QString::number(childId));
        // Asks for a redraw, so that there is a frame for the wait below to judge.
        m_app.window().update();
        m_app.awaitFrame([&] { return m_app.showsRecordOf(childId); });
        m_app.type("36.6");
        advance(2s);
        m_app.tap("visualCheckScreen/btnOk");
    }

    void startNextDay()
    {
        m_clock->setNow(m_clock->now().addDays(1));
        advance(2min);
    }

    void advance(std::chrono::milliseconds duration)
    {
        m_clock->advance(duration, [this] { m_app.settle(); });
    }

    Report m_report{"Memory over a thousand check-ins"};
    const LargeCentre m_centre;
    const QTemporaryDir m_dataDir;
    const std::shared_ptr<FakeClock> m_clock = std::make_shared<FakeClock>();
    // Built from the three members above it, so it must stay declared after them; it is also
    // destroyed before them.
    RunningApp m_app{m_centre, Folders::below(m_dataDir.path()), m_clock};
    int m_checkIns = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    const QGuiApplication application(argc, argv);
    return GrowthBench().run();
}
