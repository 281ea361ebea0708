// The running app as a teacher feels it: at rest, during a list load, and from a card to the child's record.
#include "bench/support/Fastest.h"
#include "bench/support/Report.h"
#include "bench/support/YearStore.h"
#include "bench/support/app/RunningApp.h"
#include "events/AttendanceEvent.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTimer>
#include <QtTest/qtestkeyboard.h>

namespace {

constexpr double HOLD_LIMIT_MS = 50;
constexpr double SCAN_LIMIT_MS = 100;
// In bare scans of the year's log table, added to SCAN_LIMIT_MS: a scan of 4.3 ms gives 100 + 5 *
// 4.3 = 121.5, rounded down to 121 ms.
constexpr double YEAR_SCAN_ALLOWANCE = 5;
/// After three years, each card takes at most this many times as long as the same card on the first day.
constexpr double THREE_YEARS_SCAN_FACTOR = 1.5;
constexpr int TURNS = 5;

double elapsedMs(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

int framesAtRest(RunningApp &app)
{
    int frames = 0;
    // Ends the connection when it goes out of scope. It is declared after the count, so it goes
    // first and no late frame can touch a dead variable.
    const QObject counter;
    QObject::connect(&app.window(), &QQuickWindow::frameSwapped, &counter, [&] { ++frames; });
    app.rest(3s);
    return frames;
}

/// The longest that a timer of one millisecond had to wait, from the request until the new lists are drawn.
double longestHoldInListLoad(RunningApp &app)
{
    double longestMs = 0;
    QElapsedTimer sinceTick;
    QTimer ticker;
    // Measures from tick to tick, so an idle thread gives about 1 ms, and work that blocks the
    // event loop for 30 ms shows up as a gap of at least 30 ms.
    ticker.callOnTimeout([&] {
        longestMs = std::max(longestMs, elapsedMs(sinceTick));
        sinceTick.start();
    });
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.start(1ms);
    sinceTick.start();

    bool isLoaded = false;
    // Subscribed before the request goes out, so that the answer can't be missed however soon it
    // comes.
    const Subscription answer = app.bus().once(AttendanceEvent::GET_ALL_LIST_COMPLETE, [&] { isLoaded = true; });
    app.bus().dispatch(AttendanceEvent::GET_ALL_LISTS);
    app.await([&] { return isLoaded; });
    // The ticker is still running here, so the drawing of the new lists counts as well as their
    // loading.
    app.rest();
    return longestMs;
}

void measureLists(Report &report)
{
    const LargeCentre centre(LargeCentre::Day::Over);
    const QTemporaryDir dataDir;
    RunningApp app(centre, Folders::below(dataDir.path()));
    report.atMost("frames in 3 s on the level and class screen", framesAtRest(app), 0, "frames");

    const auto measureHold = [&](const QString &name) {
        // Each turn gives its longest hold, and the least of these is reported: other programs can
        // only lengthen a hold, so the quietest turn says most about the app.
        Fastest hold;
        for (int turn = 0; turn < TURNS; ++turn)
            hold.add(longestHoldInListLoad(app));
        report.atMost(name, hold.ms, HOLD_LIMIT_MS, "ms");
    };
    measureHold("longest hold in a list load of 300 children");
    app.tap(LargeCentre::FIRST_CLASS_TILE);
    app.rest();
    // The same load again, now with the tiles of an open class to keep up to date.
    measureHold("  with a class on the screen");
}

double msFromCardToRecord(RunningApp &app, int childId)
{
    const QString card = QString::number(childId);
    // All digits but the last are typed before the clock starts. For 100001 that is 10000, and the
    // final 1 is the key that is timed.
    app.type(card.chopped(1));
    QElapsedTimer sinceLastDigit;
    sinceLastDigit.start();
    QTest::keyClick(&app.window(), card.back().toLatin1());
    app.awaitFrame([&] { return app.showsRecordOf(childId); });
    const double ms = elapsedMs(sinceLastDigit);
    // After the clock has been read, so that the remaining work is not charged to this card and
    // does not slow the next one either.
    app.rest();
    return ms;
}

struct ScanTimes
{
    /// Starts the app and scans three children whom it has not shown yet.
    void addRun(const LargeCentre &centre, const Folders &folders)
    {
        // A new app for each run, since the first card after a start is one of the figures. The
        // order of the three scans matters: each relies on the screen that the one before it left
        // behind.
        RunningApp app(centre, folders);
        first.add(msFromCardToRecord(app, nextChildId++));
        // The record of the card before is still open here, which is what this figure is about.
        overRecord.add(msFromCardToRecord(app, nextChildId++));
        // Closes the record, so that the third card is scanned over the classes.
        app.pressBack();
        app.rest();
        overClasses.add(msFromCardToRecord(app, nextChildId++));
    }

    using Card = Fastest ScanTimes::*;

    /// limitOf gives each card's limit.
    template <class LimitOf>
    void addTo(Report &report, const QString &store, const LimitOf &limitOf) const
    {
        // The card is a pointer to a member, so that limitOf can look up the same card in another
        // ScanTimes.
        const auto add = [&](const QString &name, Card card) {
            report.atMost(name, (this->*card).ms, limitOf(card), "ms");
        };
        add("sixth digit to the drawn record, " + store, &ScanTimes::overClasses);
        add("  the first card after a start", &ScanTimes::first);
        add("  with another child's record open", &ScanTimes::overRecord);
    }

    Fastest first;
    Fastest overRecord;
    Fastest overClasses;
    // Goes up by three in each run and never back, because the folders outlive the app and would
    // remember a child. Each store has its own counter, so all stores scan the same children in
    // the same turns.
    int nextChildId = LargeCentre::FIRST_CHILD_ID;
};

void measureScans(Report &report)
{
    const LargeCentre centre;
    const QTemporaryDir dataDir;
    const Folders firstDay = Folders::below(dataDir.filePath("day"));
    const Folders year = Folders::below(dataDir.filePath("year"));
    YearStore::install(year);
    const Folders threeYears = Folders::below(dataDir.filePath("three-years"));
    YearStore::install(threeYears, YearStore::Years::Three);

    ScanTimes onFirstDay;
    ScanTimes afterYear;
    ScanTimes afterThreeYears;
    Fastest bareScan;
    // The stores take turns, so that a busy spell on the machine does not fall on one of them
    // alone.
    for (int turn = 0; turn < TURNS; ++turn) {
        onFirstDay.addRun(centre, firstDay);
        afterYear.addRun(centre, year);
        afterThreeYears.addRun(centre, threeYears);
        bareScan.add(YearStore::bareScanMs(year, 1));
    }
    onFirstDay.addTo(report, "first day", [](ScanTimes::Card) { return SCAN_LIMIT_MS; });
    report.note("bare scan of a year's log table", bareScan.ms, "ms");
    const double yearLimitMs = std::floor(SCAN_LIMIT_MS + YEAR_SCAN_ALLOWANCE * bareScan.ms);
    afterYear.addTo(report, "after a year", [&](ScanTimes::Card) { return yearLimitMs; });
    // Needs the finished first-day figures, card by card: 60 ms there allows 90 ms here.
    afterThreeYears.addTo(report, "after three years",
                          [&](ScanTimes::Card card) { return THREE_YEARS_SCAN_FACTOR * (onFirstDay.*card).ms; });
}

} // namespace

int main(int argc, char *argv[])
{
    const QGuiApplication application(argc, argv);
    Report report("The screens of the running app");
    measureLists(report);
    measureScans(report);
    return report.exitCode();
}
