// The cost of the game's frame, loading, sound start and memory against bare SDL doing the same
// work. Prints Google Benchmark's report, then a summary with the targets. Exits with 0 when no
// target is missed, an inconclusive ratio included (the summary says how to firm it up); with 1
// when a target is missed; with 2 when a measurement could not run. Google Benchmark's flags
// apply (--benchmark_filter=frame, ...); --benchmark_repetitions sets how often each paired
// measurement runs, 5 times unless given, while the sound start and the memory run once.
#include <benchmark/benchmark.h>

#include <exception>
#include <iostream>
#include <vector>

#include "bench_folder.h"
#include "game_frame_plan.h"
#include "registry.h"
#include "summary_reporter.h"

namespace {

constexpr const char* kPlanFile = "frame_plan.txt";

}  // namespace

int main(int argc, char** argv) {
  // Each repetition of a paired measurement starts its sessions anew, and the repetitions of the
  // different measurements alternate at random: a figure rests on sessions spread over the run,
  // not on one session at one moment.
  std::vector<char*> arguments{argv[0],
                               const_cast<char*>("--benchmark_enable_random_interleaving=true"),
                               const_cast<char*>("--benchmark_repetitions=5")};
  arguments.insert(arguments.end(), argv + 1, argv + argc);
  int count = static_cast<int>(arguments.size());
  benchmark::Initialize(&count, arguments.data());
  if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 2;
  try {
    CBenchFolder folder(TANO_DATA_DIR);
    const DrawPlan plan = CaptureGameFramePlan();
    SaveDrawPlan(plan, kPlanFile);
    CPairLog pairs;
    RegisterFrameBenchmarks(pairs);
    RegisterLoadBenchmarks(pairs);
    RegisterSoundStartBenchmark();
    RegisterMemoryBenchmarks(TANO_FRAME_RUN, std::filesystem::absolute(kPlanFile));
    CSummaryReporter reporter(pairs);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (reporter.AnyFailed()) return 2;
    return reporter.AnyMissed() ? 1 : 0;
  } catch (const std::exception& e) {
    std::cerr << "tano_bench: " << e.what() << "\n";
    return 2;
  }
}
