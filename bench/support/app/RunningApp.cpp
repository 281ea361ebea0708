/*
 * Starts the app in this process, logs in if asked to, and returns from the constructor once the
 * class tile is shown and the store's lookups are complete. Every wait goes through await(), which
 * pumps the event loop and ends the program on failure. settle() adds the condition that no work
 * or request is open, and rest() adds a span of time after that. awaitFrame() instead follows a
 * frame through the window's rendering signals.
 */
#include "bench/support/app/RunningApp.h"

#include "database/DBConnection.h"
#include "database/tables/Lookups.h"
#include "framework/Defer.h"
#include "models/vo/Attendance.h"
#include "platform/RealDevices.h"
#include "support/Testing.h"
#include "views/MainApp.h"
#include "views/screens/MainScreen.h"

#include <QQuickView>

#include <atomic>

RunningApp::RunningApp(const LargeCentre &centre, const Folders &folders, std::shared_ptr<Clock> clock)
{
    Devices devices = realDevices({.folders = folders, .useKeychain = false});
    // The clock must be replaced before CountingHttp is made, which takes it from the devices;
    // otherwise requests and keys would follow different clocks.
    if (clock)
        devices.clock = std::move(clock);
    m_clock = devices.clock;
    devices.http = m_http = std::make_shared<CountingHttp>(devices.clock);
    m_app.emplace(DeviceInfo{.deviceId = "tablet"}, folders, devices, centre.url);
    m_app->start();
    m_app->window().requestActivate();
    await([this] { return m_app->window().isActive(); });
    settle();
    if (isShown("loginScreen"))
        type(centre.username + '\r' + centre.password + '\r');
    await([this] { return isShown(LargeCentre::FIRST_CLASS_TILE); });
    awaitStoreLookups();
    rest();
}

// Asks the store again and again, with a pause of at least 50 ms after each "no". The reply is
// coded in the number of rows: one empty object means complete, no row means not yet.
void RunningApp::awaitStoreLookups()
{
    const QDeadlineTimer end(10s);
    for (bool isComplete = false; !isComplete;) {
        if (end.hasExpired())
            qFatal("The store's lookups were not complete ten seconds after the start");
        std::optional<bool> answer;
        const Subscription read = DBConnection::conn()->read(
            [](SqlSession &db) { return Lookups::isComplete(db) ? SqlRows{QJsonObject()} : SqlRows(); },
            [&](const SqlResult &result) { answer = !result.rows.empty(); });
        // The callback writes to a local of this loop, so the answer has to arrive before the
        // round ends.
        await([&] { return answer.has_value(); });
        isComplete = *answer;
        if (!isComplete)
            rest(50ms);
    }
}

QQuickWindow &RunningApp::window()
{
    return m_app->window();
}

void RunningApp::settle()
{
    await([this] { return !PendingWork::exists() && m_http->openCount() == 0; });
}

// Requires that MainScreen is the current screen, since the cast gives null for another one. No
// record shown gives false.
bool RunningApp::showsRecordOf(int childId) const
{
    const AttendancePtr record = qobject_cast<MainScreen *>(m_app->root().screen())->activeScreen()->shownRecord();
    return record && record->childId == childId;
}

void RunningApp::rest(std::chrono::milliseconds duration)
{
    settle();
    // The deadline is set after settling, so the full duration is added however long that took.
    const QDeadlineTimer end(duration);
    await([&] { return end.hasExpired(); });
}

void RunningApp::await(const std::function<bool()> &condition)
{
    if (!pumpUntil(condition))
        qFatal("Waited in vain; the screen shows: %s", qPrintable(textOf("")));
}

void RunningApp::awaitFrame(const std::function<bool()> &condition)
{
    // Frames may be drawn on another thread, and one may still be under way while the next is prepared.
    struct Progress
    {
        bool isPrepared = false;
        bool isDrawing = false;
        std::atomic_bool isDrawn = false;
    };
    // Shared with the callbacks, because one on the render thread may still be running when this
    // function returns.
    const auto frame = std::make_shared<Progress>();
    const QObject watcher;
    // Direct connections run each note on the emitting thread, at that very stage of the frame;
    // queued ones would come too late to tell frames apart.
    const auto on = [&](void (QQuickWindow::*step)(), const std::function<void()> &note) {
        QObject::connect(&m_app->window(), step, &watcher, note, Qt::DirectConnection);
    };
    on(&QQuickWindow::afterAnimating, [&] { frame->isPrepared = condition(); });
    // Two flags keep neighbouring frames apart. If frame 1 is swapped after frame 2 was prepared
    // with the condition met, isPrepared is already true but isDrawing still belongs to frame 1,
    // so its swap does not count. The application thread is blocked during synchronizing, so
    // isPrepared can be read here without a lock.
    on(&QQuickWindow::beforeSynchronizing, [frame] { frame->isDrawing = frame->isPrepared; });
    on(&QQuickWindow::frameSwapped, [frame] { frame->isDrawn = frame->isDrawn || frame->isDrawing; });
    await([&] { return frame->isDrawn.load(); });
}
