#include <benchmark/benchmark.h>

#include "bare_session.h"
#include "bench_names.h"
#include "game_session.h"
#include "guarded.h"
#include "paired_timing.h"
#include "registry.h"

namespace {

constexpr int kPairs = 80;  // a repetition
constexpr int kWarmPairs = 4;

// Only the load is timed; the session then forgets all it loaded, to load again as the first time.
double LoadSeconds(CPlaySession& session) {
  const double seconds = Seconds([&session] { session.Load(); });
  session.Unload();
  return seconds;
}

void PairedLoads(benchmark::State& state, CPairLog* log) {
  Guarded(state, [&] {
    CGameSession game;
    // A texture for each file, as the kit's loads make them.
    CBareSession bare(SheetTextures::kOneEach);
    TakePairs(state, kWarmPairs, game, bare, LoadSeconds, bench_names::kLoad, *log);
  });
}

}  // namespace

void RegisterLoadBenchmarks(CPairLog& log) {
  benchmark::RegisterBenchmark(bench_names::kLoad, PairedLoads, &log)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(kPairs);
}
