#include <benchmark/benchmark.h>

#include "bare_session.h"
#include "bench_names.h"
#include "game_session.h"
#include "guarded.h"
#include "registry.h"

namespace {

constexpr int kRepetitions = 9;
constexpr int kLoads = 50;

// Only the loads are timed; the session forgets all it loaded between two of them.
void Loads(benchmark::State& state, CPlaySession& session) {
  for (auto _ : state) {
    session.Load();
    state.PauseTiming();
    session.Unload();
    state.ResumeTiming();
  }
}

void GameLoads(benchmark::State& state) {
  Guarded(state, [&state] {
    CGameSession session;
    Loads(state, session);
  });
}

// A texture for each file, as the kit makes them.
void BareLoads(benchmark::State& state) {
  Guarded(state, [&state] {
    CBareSession session(SheetTextures::kOneEach);
    Loads(state, session);
  });
}

}  // namespace

void RegisterLoadBenchmarks() {
  benchmark::RegisterBenchmark(bench_names::kGameLoad, GameLoads)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(kLoads)
      ->Repetitions(kRepetitions);
  benchmark::RegisterBenchmark(bench_names::kBareLoad, BareLoads)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(kLoads)
      ->Repetitions(kRepetitions);
}
