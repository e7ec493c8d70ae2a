// Cost of frame routines: 10,000 live routines, each doing a little work and waiting for the next
// frame, stepped once per frame. The lower bound is the same work as 10,000 plain callbacks.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/Time.h"

namespace {

constexpr int RoutineCount = 10000;
constexpr float FrameSeconds = 1.f / 30.f;

// Each result feeds the next multiplication, so the steps of one counter form a dependent chain.
// The unsigned type makes overflow wrap around, which is well defined over any number of frames.
void Work(std::uint64_t& counter, int id) { counter = counter * 31 + static_cast<std::uint64_t>(id & 7); }

// Never finishes by itself: every resume does one piece of work and suspends until the next frame.
// The counter is held by reference across suspensions, so its storage must stay in place while the
// routine is being stepped.
engine::Routine Ticker(std::uint64_t& counter, int id) {
    for (;;) {
        Work(counter, id);
        co_await engine::NextFrame{};
    }
}

class Host : public engine::Component {};

void RoutineSteps(benchmark::State& state) {
    engine::Time::Reset();
    engine::Scene scene;
    Host* host = engine::Object::Create("Host")->AddComponent<Host>();
    std::vector<std::uint64_t> counters(RoutineCount);
    // The vector already has its full size, so no element moves after a routine has taken its
    // reference.
    for (int i = 0; i < RoutineCount; ++i) host->StartRoutine(Ticker(counters[static_cast<std::size_t>(i)], i));
    for (auto _ : state) {
        scene.Update(FrameSeconds);
        scene.EndFrame();
        benchmark::DoNotOptimize(counters.data());
    }
}

void PlainCallbacks(benchmark::State& state) {
    std::vector<std::uint64_t> counters(RoutineCount);
    std::vector<std::function<void()>> callbacks;
    callbacks.reserve(RoutineCount);
    for (int i = 0; i < RoutineCount; ++i)
        callbacks.push_back([&counter = counters[static_cast<std::size_t>(i)], i] { Work(counter, i); });
    for (auto _ : state) {
        for (auto& callback : callbacks) callback();
        benchmark::DoNotOptimize(counters.data());
    }
}

// Keeps the median time of one step (in ns) of every benchmark's repetitions for the summary line.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    MedianReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}
    // The adjusted time comes in the unit the benchmark was registered with, microseconds here.
    // Times 1000 gives nanoseconds, and dividing by the routine count gives one step: 250 us per
    // frame becomes 250 * 1000 / 10000 = 25 ns.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians[run.run_name.function_name] = run.GetAdjustedRealTime() * 1000.0 / RoutineCount;
    }
    std::map<std::string, double> medians;
};

}  // namespace

// The repetitions are what produce the median aggregate that the reporter looks for. Changing the
// unit also means changing the factor in ReportRuns.
BENCHMARK(RoutineSteps)->Repetitions(7)->Unit(benchmark::kMicrosecond);
BENCHMARK(PlainCallbacks)->Repetitions(7)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto routine = reporter.medians.find("RoutineSteps");
    auto plain = reporter.medians.find("PlainCallbacks");
    // A benchmark filter on the command line can leave either entry out, so the ratio is printed
    // only when both medians exist.
    if (routine != reporter.medians.end() && plain != reporter.medians.end() && plain->second > 0)
        std::printf("routine step %.1f ns (median), plain callback %.1f ns (median), ratio %.1f\n", routine->second,
                    plain->second, routine->second / plain->second);
    benchmark::Shutdown();
    return 0;
}
