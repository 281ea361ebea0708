// The shipped program in fresh processes: its start and its memory, against those of an empty Qt Quick window.
#include "bench/launch/Launch.h"
#include "bench/support/Fastest.h"
#include "bench/support/Report.h"
#include "bench/support/YearStore.h"
#include "bench/support/app/RunningApp.h"

#include <QGuiApplication>
#include <QRegularExpression>

namespace {

// These three are multiples of the empty window's figure: if that window takes 100 ms, the login
// screen may take 200 ms.
constexpr double LOGIN_SCREEN_LIMIT = 2;
constexpr double MAIN_SCREEN_LIMIT = 3;
constexpr double MEMORY_LIMIT = 2;
/// What a store of three years may add to the memory of a store of one day.
constexpr double THREE_YEARS_MEMORY_LIMIT_MB = 10;
constexpr int TURNS = 25;

class LaunchBench
{
public:
    LaunchBench()
    {
        // One app at a time.
        std::optional<RunningApp> firstLogin(std::in_place, m_centre, Folders::below(m_loggedIn.path()));
        // The first app must be gone before the second is built. The second also has to wait until
        // the store is installed, since it starts on that folder. Both run only to leave a login
        // behind in their folders for the launches to come.
        firstLogin.reset();
        const Folders threeYears = Folders::below(m_afterThreeYears.path());
        YearStore::install(threeYears, YearStore::Years::Three);
        firstLogin.emplace(m_centre, threeYears);
    }

    int run()
    {
        measureStart();
        measureMemory();
        return m_report.exitCode();
    }

private:
    Launch launchApp(const QTemporaryDir &dataDir) const
    {
        return Launch("attendance", {"--server", m_centre.url.toString(), "--data-dir", dataDir.path()});
    }

    // The programs take turns, so that all meet the same load on the machine.
    void measureStart()
    {
        Fastest empty;
        Fastest login;
        Fastest main;
        Fastest mainAfterThreeYears;
        Fastest lists;
        for (int turn = 0; turn < TURNS; ++turn) {
            empty.add(Launch("empty-window").msUntil());
            // A new folder in each turn, so that no login is remembered and the login screen comes
            // up.
            const QTemporaryDir newTablet;
            login.add(launchApp(newTablet).msUntil("loginScreen", {"launchImage"}));
            // Kept in a variable, unlike the other launches, because two figures come from the
            // same process. Both count from its launch, so the lists' time includes the time to
            // the main screen.
            Launch app = launchApp(m_loggedIn);
            main.add(app.msUntil("mainScreen", {"launchImage"}));
            lists.add(app.msUntil(LargeCentre::FIRST_CLASS_TILE, {"spinner"}));
            mainAfterThreeYears.add(launchApp(m_afterThreeYears).msUntil("mainScreen", {"launchImage"}));
        }
        m_report.note("first frame of an empty window", empty.ms, "ms");
        m_report.atMost("start to the login screen", login.ms / empty.ms, LOGIN_SCREEN_LIMIT, "times");
        m_report.atMost("start to the main screen, login remembered", main.ms / empty.ms, MAIN_SCREEN_LIMIT, "times");
        m_report.note("  and on until the day's lists are loaded", lists.ms / empty.ms, "times");
        m_report.atMost("  with a store of three years", mainAfterThreeYears.ms / empty.ms, MAIN_SCREEN_LIMIT, "times");
    }

    // Brings every photo of the class onto the screen at least once, so that the memory read
    // afterwards includes the work of showing them all.
    static void scrollThroughClass(Launch &app)
    {
        QSet<QString> photos;
        // One scroll moves by half the list's height, so the same tile turns up in several turns;
        // the set counts its path once. The number of turns is limited to the size of the class,
        // so a photo that never loads ends the run instead of looping for ever.
        for (int turn = 0; photos.size() < LargeCentre::CLASS_SIZE; ++turn) {
            if (turn == LargeCentre::CLASS_SIZE)
                qFatal("Only %d photos were shown", int(photos.size()));
            // The probe leaves out an item whose picture is still empty, so a path that ends in
            // photo stands for a picture that is there.
            for (const QString &photo : app.awaitRest().filter(QRegularExpression(R"(/tile\d+/photo$)")))
                photos.insert(photo);
            app.scroll("tileGrid");
        }
        app.awaitRest();
    }

    void measureMemory()
    {
        // Stays alive to the end of the method, as its memory is read again for the ratio below.
        Launch empty("empty-window");
        empty.msUntil();
        empty.awaitRest();
        m_report.note("memory of an empty window", empty.megabytes(), "MB");

        const double firstDayMb = megabytesWithClass(m_loggedIn);
        m_report.atMost("memory with a class of 40 photos", firstDayMb / empty.megabytes(), MEMORY_LIMIT, "times");
        // A difference in MB, not a ratio: 180 MB against 175 MB on the first day gives 5.
        m_report.atMost("  more with a store of three years", megabytesWithClass(m_afterThreeYears) - firstDayMb,
                        THREE_YEARS_MEMORY_LIMIT_MB, "MB");
    }

    double megabytesWithClass(const QTemporaryDir &dataDir) const
    {
        Launch app = launchApp(dataDir);
        app.msUntil(LargeCentre::FIRST_CLASS_TILE, {"spinner"});
        // Lets the screen come to rest before the tap, which the probe aims at the place where the
        // tile is at that moment.
        app.awaitRest();
        app.tap(LargeCentre::FIRST_CLASS_TILE);
        scrollThroughClass(app);
        return app.megabytes();
    }

    Report m_report{"Start and memory, against an empty Qt Quick window"};
    const LargeCentre m_centre;
    const QTemporaryDir m_loggedIn;
    const QTemporaryDir m_afterThreeYears;
};

} // namespace

int main(int argc, char *argv[])
{
    const QGuiApplication application(argc, argv);
    return LaunchBench().run();
}
