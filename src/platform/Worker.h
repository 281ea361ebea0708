#pragma once

#include "framework/Subscription.h"

#include <optional>

class QObject;

/// A thread that runs jobs strictly in the order given, and hands their results to the application thread in that
/// order. A job may touch only what it captured by value.
class Worker
{
public:
    Worker();
    /// Finishes the jobs given so far; their results are no longer delivered.
    ~Worker();

    void post(std::function<void()> job);

    /// The job always runs; cancelling only drops its result.
    template <class Job, class Done>
    Subscription run(Job job, Done done)
    {
        auto result = std::make_shared<std::optional<std::invoke_result_t<Job>>>();
        return runThen([result, job = std::move(job)]() mutable { result->emplace(job()); },
                       [result, done = std::move(done)]() mutable { done(std::move(**result)); });
    }

private:
    friend class RetiredWorkers;

    Subscription runThen(std::function<void()> job, std::function<void()> done);

    struct Thread;
    std::unique_ptr<Thread> m_thread;
};

/// Workers let go of while their jobs still run, so that nobody waits for those jobs but the end of the app. Their
/// results are no longer delivered; each thread ends by itself once its jobs are done, and one still running when this
/// goes is waited for then.
class RetiredWorkers
{
public:
    RetiredWorkers();
    ~RetiredWorkers();

    void take(std::unique_ptr<Worker> worker);
    /// Of those taken, the ones whose threads have not yet ended.
    std::size_t size() const { return m_threads.size(); }

private:
    void bury(const Worker::Thread *ended);

    std::unique_ptr<QObject> m_receiver;
    std::vector<std::unique_ptr<Worker::Thread>> m_threads;
};
