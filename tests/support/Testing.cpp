/*
 * Turns the event loop in real time for tests that wait on something.
 */
#include "support/Testing.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

bool pumpUntil(const std::function<bool()> &condition)
{
    // Another thread may fulfil the condition without waking the event loop.
    QTimer wakeUp;
    wakeUp.setTimerType(Qt::PreciseTimer);
    wakeUp.start(1);

    const QDeadlineTimer deadline(std::chrono::seconds(60));
    // The first round does not wait; later ones sleep until an event comes, at the latest from the
    // 1 ms timer.
    for (QEventLoop::ProcessEventsFlags flags = QEventLoop::AllEvents;; flags = QEventLoop::WaitForMoreEvents) {
        QCoreApplication::processEvents(flags);
        // processEvents() alone may leave objects passed to deleteLater() undeleted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (condition())
            return true;
        if (deadline.hasExpired())
            return false;
    }
}
