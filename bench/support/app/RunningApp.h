#pragma once

#include "app/AttendanceAppStandAlone.h"
#include "bench/support/app/LargeCentre.h"
#include "support/CountingHttp.h"
#include "support/app/WindowDriver.h"

/// The whole app in this process, on the adapters that it ships with, logged in and at rest on the main screen.
class RunningApp : public WindowDriver
{
public:
    /// Without a clock, time is real too.
    RunningApp(const LargeCentre &centre, const Folders &folders, std::shared_ptr<Clock> clock = nullptr);

    QQuickWindow &window() override;
    EventDispatcher &bus() { return m_app->context().bus(); }
    /// Unlike a look at the items, this lays nothing out, and so may be asked while time is taken.
    bool showsRecordOf(int childId) const;

    /// Runs the event loop until the store, the workers and the server have answered.
    void settle() override;
    /// Keys are pressed at the app's own time.
    quint64 keyTime() override { return m_clock->elapsed().count(); }
    /// Settles, and runs the event loop for this much real time more.
    void rest(std::chrono::milliseconds duration = 200ms);
    /// Runs the event loop until the condition holds, and ends the program if it never does.
    void await(const std::function<bool()> &condition);
    /// Runs the event loop until a frame is on the screen that was made while the condition held.
    void awaitFrame(const std::function<bool()> &condition);

private:
    /// The store is as it is from ten seconds after a start on: its reads go through their lookups.
    void awaitStoreLookups();

    std::shared_ptr<Clock> m_clock;
    std::shared_ptr<CountingHttp> m_http;
    std::optional<AttendanceAppStandAlone> m_app;
};
