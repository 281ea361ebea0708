/*
 * Runs jobs on a Worker's own thread, pumps until nothing is pending, and compares the jobs that
 * ran with the answers that arrived. The second test hands its workers to RetiredWorkers, which
 * drops their answers but lets their jobs finish.
 */
#include "platform/Worker.h"

#include "framework/Defer.h"
#include "support/Testing.h"

#include <semaphore>
#include <thread>

namespace {

TEST(WorkerTest, JobsRunElsewhereAndAnswerInOrderAndCancellingDropsOnlyTheAnswer)
{
    Worker worker;
    std::string done;
    std::string answers;
    const auto start = [&](char name) {
        const auto job = [&done, name] {
            done += name;
            return std::this_thread::get_id();
        };
        return worker.run(job, [&answers, name](std::thread::id thread) {
            EXPECT_NE(thread, std::this_thread::get_id());
            answers += name;
        });
    };

    const auto first = start('a');
    // The job of b still runs, so done is "abc", but its answer is dropped, which leaves "ac".
    start('b').cancel();
    const auto third = start('c');

    ASSERT_TRUE(pumpUntil([] { return !PendingWork::exists(); }));
    EXPECT_EQ(done, "abc");
    EXPECT_EQ(answers, "ac");
}

TEST(WorkerTest, ARetiredWorkerIsNotWaitedForDropsItsAnswersAndEndsOnceItsJobsAreDone)
{
    RetiredWorkers retired;
    // Starts at 0, so the first job blocks until the release below. If take() waited for the jobs,
    // the test would never reach that release.
    std::binary_semaphore go(0);
    std::atomic<int> done = 0;
    int answers = 0;
    auto worker = std::make_unique<Worker>();
    const auto held = worker->run(
        [&] {
            go.acquire();
            return ++done;
        },
        [&](int) { ++answers; });
    const auto next = worker->run([&] { return ++done; }, [&](int) { ++answers; });

    // Returns with the first job still held.
    retired.take(std::move(worker));
    EXPECT_EQ(retired.size(), 1);
    go.release();
    ASSERT_TRUE(pumpUntil([&] { return retired.size() == 0 && !PendingWork::exists(); }));
    EXPECT_EQ(done, 2);
    EXPECT_EQ(answers, 0);

    // One still running when the app ends is waited for then.
    std::optional<RetiredWorkers> ending(std::in_place);
    worker = std::make_unique<Worker>();
    const auto last = worker->run(
        [&] {
            go.acquire();
            return ++done;
        },
        [&](int) { ++answers; });
    ending->take(std::move(worker));
    // Must come before reset(), which waits for the held job.
    go.release();
    ending.reset();
    EXPECT_EQ(done, 3);
    ASSERT_TRUE(pumpUntil([] { return !PendingWork::exists(); }));
    EXPECT_EQ(answers, 0);
}

} // namespace
