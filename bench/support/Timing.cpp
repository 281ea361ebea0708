/*
 * Times a callback with Google Benchmark, whose reporter is replaced by one that prints nothing
 * and keeps the least real time.
 */
#include "bench/support/Timing.h"

#include <benchmark/benchmark.h>

namespace {

class FastestRun : public benchmark::BenchmarkReporter
{
public:
    bool ReportContext(const Context &) override { return true; }

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Iteration)
                milliseconds = std::min(milliseconds, run.GetAdjustedRealTime());
        }
    }

    double milliseconds = std::numeric_limits<double>::infinity();
};

} // namespace

double fastestMs(const std::function<void()> &work, const std::function<void()> &setUp, int runs)
{
    const auto measure = [&](benchmark::State &state) {
        // This runs before the first KeepRunning() starts the timer; one iteration per repetition
        // gives each run its own setUp.
        if (setUp)
            setUp();
        while (state.KeepRunning())
            work();
    };
    benchmark::RegisterBenchmark("work", measure)->Iterations(1)->Repetitions(runs)->Unit(benchmark::kMillisecond);
    FastestRun fastest;
    benchmark::RunSpecifiedBenchmarks(&fastest, ".");
    // Otherwise the next call would run this closure again, after its references had expired.
    benchmark::ClearRegisteredBenchmarks();
    return fastest.milliseconds;
}
