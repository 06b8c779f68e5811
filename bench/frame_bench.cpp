#include <benchmark/benchmark.h>

#include <string>

#include "bare_session.h"
#include "bench_names.h"
#include "draw_capture.h"
#include "game_session.h"
#include "guarded.h"
#include "registry.h"
#include "video_driver.h"

namespace {

constexpr int kRepetitions = 9;

void Report(benchmark::State& state, const CPlaySession& session, std::size_t draws) {
  if (!session.Steady()) state.SkipWithError("the figure crashed or took an item");
  state.SetLabel(session.RendererName());
  state.counters[bench_names::kDraws] = static_cast<double>(draws);
}

void GameFrame(benchmark::State& state, const std::string& driver) {
  Guarded(state, [&state, &driver] {
    const CVideoDriver video(driver);
    CGameSession session;
    session.Load();
    session.StartLevelFive();
    for (auto _ : state) session.Frame();
    BeginDrawCapture();
    session.Frame();
    Report(state, session, EndDrawCapture().size());
  });
}

void BareFrame(benchmark::State& state, const std::string& driver, const DrawPlan& plan) {
  Guarded(state, [&state, &driver, &plan] {
    const CVideoDriver video(driver);
    CBareSession session(SheetTextures::kStacked);
    session.Load();
    session.UsePlan(plan);
    for (auto _ : state) session.Frame();
    Report(state, session, plan.size());
  });
}

}  // namespace

void RegisterFrameBenchmarks(const DrawPlan& plan) {
  for (const std::string driver : bench_names::kFrameDrivers) {
    benchmark::RegisterBenchmark(bench_names::FrameName(bench_names::kGame, driver).c_str(),
                                 GameFrame, driver)
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(kRepetitions);
    benchmark::RegisterBenchmark(bench_names::FrameName(bench_names::kBare, driver).c_str(),
                                 BareFrame, driver, plan)
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(kRepetitions);
  }
}
