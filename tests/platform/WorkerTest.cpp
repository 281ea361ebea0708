#include "platform/Worker.h"

#include "framework/Defer.h"
#include "support/Testing.h"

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
    start('b').cancel();
    const auto third = start('c');

    ASSERT_TRUE(pumpUntil([] { return !PendingWork::exists(); }));
    EXPECT_EQ(done, "abc");
    EXPECT_EQ(answers, "ac");
}

} // namespace
