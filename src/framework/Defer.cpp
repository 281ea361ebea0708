/*
 * Queues functions on the application's event loop and counts outstanding work.
 */
#include "framework/Defer.h"

#include <QCoreApplication>

#include <atomic>

namespace {
std::atomic<int> pendingCount = 0;
}

Subscription defer(std::function<void()> function)
{
    auto state = std::make_shared<Subscription::State>();
    // The captured PendingWork counts until the queued call is destroyed, even if it was
    // cancelled.
    auto call = [state, function = std::move(function), pending = PendingWork()] {
        if (!state->isActive())
            return;
        // Ended before the function runs, so that Context::deleteLater() can schedule a new sweep
        // from inside one.
        state->end();
        function();
    };
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(call), Qt::QueuedConnection);
    return Subscription(std::move(state));
}

PendingWork::PendingWork()
{
    ++pendingCount;
}

PendingWork::~PendingWork()
{
    --pendingCount;
}

bool PendingWork::exists()
{
    return pendingCount > 0;
}
