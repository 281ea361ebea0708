#pragma once

#include "framework/Subscription.h"

#include <optional>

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
    Subscription runThen(std::function<void()> job, std::function<void()> done);

    struct Thread;
    std::unique_ptr<Thread> m_thread;
};
