#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include "bare_session.h"
#include "bench_names.h"
#include "draw_capture.h"
#include "game_session.h"
#include "guarded.h"
#include "paired_timing.h"
#include "registry.h"
#include "video_driver.h"

namespace {

constexpr int kPairs = 100;  // a repetition
constexpr int kWarmPairs = 20;
// A block of frames on one session starts with frames that are not timed: they take the switch
// from the other session's renderer and caches, which the game running alone never pays.
constexpr int kUntimedFrames = 2;
constexpr int kTimedFrames = 16;

// The timed frames start with nothing left to draw and end when all of theirs is drawn.
double FrameSeconds(CPlaySession& session) {
  for (int frame = 0; frame < kUntimedFrames; ++frame) session.Frame();
  session.Finish();
  return Seconds([&session] {
           for (int frame = 0; frame < kTimedFrames; ++frame) session.Frame();
           session.Finish();
         }) /
         kTimedFrames;
}

void PairedFrames(benchmark::State& state, const std::string& name, const std::string& driver,
                  CPairLog* log) {
  Guarded(state, [&] {
    const CVideoDriver video(driver);
    // The kit starts SDL first; bare SDL, started second, ends only what it started.
    CGameSession game;
    game.Load();
    game.StartLevelFive();
    // Bare SDL makes the copies of this very stage, so that both draw the same pixels.
    BeginDrawCapture();
    game.Frame();
    const DrawPlan plan = EndDrawCapture();
    CBareSession bare(SheetTextures::kStacked);
    bare.Load();
    bare.UsePlan(plan);
    if (game.RendererName() != bare.RendererName()) {
      throw std::runtime_error("the game draws with " + game.RendererName() + ", bare SDL with " +
                               bare.RendererName());
    }
    TakePairs(state, kWarmPairs, game, bare, FrameSeconds, name, *log);
    if (!game.Steady()) throw std::runtime_error("the figure crashed or took an item");
    state.SetLabel(game.RendererName());
    state.counters[bench_names::kDraws] = static_cast<double>(plan.size());
  });
}

}  // namespace

void RegisterFrameBenchmarks(CPairLog& log) {
  for (const std::string driver : bench_names::kFrameDrivers) {
    const std::string name = bench_names::FrameName(driver);
    benchmark::RegisterBenchmark(name.c_str(), PairedFrames, name, driver, &log)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(kPairs);
  }
}
