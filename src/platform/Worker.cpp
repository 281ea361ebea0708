#include "platform/Worker.h"

#include "framework/Defer.h"

#include <QThread>

#include <deque>

struct Worker::Thread
{
    QThread thread;
    QObject jobs;
    QObject answers;
    // Kept on the application thread, so that what they captured is also released there.
    std::deque<std::function<void()>> waiting;
};

Worker::Worker() : m_thread(std::make_unique<Thread>())
{
    m_thread->jobs.moveToThread(&m_thread->thread);
    m_thread->thread.start();
}

Worker::~Worker()
{
    post([thread = &m_thread->thread] { thread->quit(); });
    m_thread->thread.wait();
}

void Worker::post(std::function<void()> job)
{
    QMetaObject::invokeMethod(
        &m_thread->jobs, [job = std::move(job), pending = PendingWork()] { job(); }, Qt::QueuedConnection);
}

Subscription Worker::runThen(std::function<void()> job, std::function<void()> done)
{
    auto state = std::make_shared<Subscription::State>();
    m_thread->waiting.emplace_back([state, done = std::move(done)] {
        if (!state->isActive())
            return;
        state->end();
        done();
    });
    auto answer = [thread = m_thread.get(), pending = PendingWork()] {
        const auto next = std::move(thread->waiting.front());
        thread->waiting.pop_front();
        next();
    };
    post([answers = &m_thread->answers, job = std::move(job), answer] {
        job();
        QMetaObject::invokeMethod(answers, answer, Qt::QueuedConnection);
    });
    return Subscription(std::move(state));
}
