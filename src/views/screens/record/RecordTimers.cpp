/*
 * Keeps the idle countdown in step with the overlays. Both overlay signals and startIdle end in
 * followCover, which alone starts the timer.
 */
#include "views/screens/record/RecordTimers.h"

#include "views/ui/popup/StatusSpinner.h"

#include <utility>

namespace {

constexpr auto idleDelay = 30s;

} // namespace

RecordTimers::RecordTimers()
{
    // Every indicator comes and goes as an overlay.
    const ViewListModel *overlays = &Stage::current().overlays();
    QObject::connect(overlays, &ViewListModel::rowsInserted, &m_coverWatch, [this] { followCover(); });
    QObject::connect(overlays, &ViewListModel::rowsRemoved, &m_coverWatch, [this] { followCover(); });
}

void RecordTimers::startIdle(Action action)
{
    m_idleAction = std::move(action);
    // Without this a countdown already running would go on, as followCover leaves an active timer
    // alone.
    m_idle.cancel();
    followCover();
}

void RecordTimers::stopIdle()
{
    m_idleAction = nullptr;
    m_idle.cancel();
}

// The stored action is taken out before it is called, so one that calls startIdle keeps the new
// action.
void RecordTimers::followCover()
{
    if (StatusSpinner::coversTheScreen())
        m_idle.cancel();
    else if (m_idleAction && !m_idle.isActive())
        m_idle = platform().frameClock.after(idleDelay, [this] { std::exchange(m_idleAction, nullptr)(); });
}
