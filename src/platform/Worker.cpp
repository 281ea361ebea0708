/*
 * Runs jobs one after another on a thread of their own and brings results back to the application
 * thread. A job is queued to an object that lives on the worker's thread, its answer to one that
 * stayed behind. Retiring a worker moves its thread into a list, where it stays until it has
 * finished.
 */
#include "platform/Worker.h"

#include "framework/Defer.h"

#include <QThread>

#include <algorithm>
#include <deque>

struct Worker::Thread
{
    void post(std::function<void()> job)
    {
        QMetaObject::invokeMethod(
            &jobs, [job = std::move(job), pending = PendingWork()] { job(); }, Qt::QueuedConnection);
    }

    /// Once the jobs given so far are done.
    void quit()
    {
        // Quitting is itself a job, so those queued earlier run first.
        post([this] { thread.quit(); });
    }

    QThread thread;
    QObject jobs;
    QObject answers;
    // Kept on the application thread, so that what they captured is also released there.
    std::deque<std::function<void()>> waiting;
    /// Its results are no longer awaited.
    bool isRetired = false;
};

Worker::Worker() : m_thread(std::make_unique<Thread>())
{
    m_thread->jobs.moveToThread(&m_thread->thread);
    m_thread->thread.start();
}

Worker::~Worker()
{
    // Unless it has been retired.
    if (!m_thread)
        return;
    m_thread->quit();
    m_thread->thread.wait();
}

void Worker::post(std::function<void()> job)
{
    m_thread->post(std::move(job));
}

Subscription Worker::runThen(std::function<void()> job, std::function<void()> done)
{
    auto state = std::make_shared<Subscription::State>();
    // Answers arrive in the order of the jobs, so each belongs to the front entry. With runThen A,
    // post B, runThen C, the queue holds A and C, and B never touches it.
    m_thread->waiting.emplace_back([state, done = std::move(done)] {
        if (!state->isActive())
            return;
        state->end();
        done();
    });
    auto answer = [thread = m_thread.get(), pending = PendingWork()] {
        // Retiring has emptied the queue, so there is no front entry to take.
        if (thread->isRetired)
            return;
        // Taken out before the call, since the function may add entries or retire the worker.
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

RetiredWorkers::RetiredWorkers() : m_receiver(std::make_unique<QObject>()) {}

RetiredWorkers::~RetiredWorkers()
{
    for (const auto &thread : m_threads)
        thread->thread.wait();
}

void RetiredWorkers::take(std::unique_ptr<Worker> worker)
{
    // Leaves the worker without a thread, so its destructor does not wait.
    std::unique_ptr<Worker::Thread> thread = std::move(worker->m_thread);
    thread->isRetired = true;
    thread->waiting.clear();
    const Worker::Thread *ending = thread.get();
    // The signal comes from the ending thread and is queued to the receiver, so bury() finds the
    // thread already in the list.
    QObject::connect(&thread->thread, &QThread::finished, m_receiver.get(), [this, ending] { bury(ending); });
    thread->quit();
    m_threads.push_back(std::move(thread));
}

void RetiredWorkers::bury(const Worker::Thread *ended)
{
    const auto found = std::ranges::find_if(m_threads, [ended](const auto &thread) { return thread.get() == ended; });
    // It has told that it finished, and has no more than that left to do.
    (*found)->thread.wait();
    m_threads.erase(found);
}
