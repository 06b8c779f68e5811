#include <SDL_mixer.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <thread>

#include "assets.h"
#include "bench_names.h"
#include "game_session.h"
#include "guarded.h"
#include "platform/kit.h"
#include "post_mix_probe.h"
#include "registry.h"

namespace {

constexpr int kStarts = 200;

void SoundStart(benchmark::State& state) {
  Guarded(state, [&state] {
    CGameSession session;
    session.Load();
    CPostMixProbe probe;
    // A start falls anywhere in the mixer's period: after the silence, a random wait.
    std::mt19937 chance(2024);
    double worst = 0.0;
    double worstBuffers = 0.0;
    int late = 0;
    double widestGap = 0.0;
    for (auto _ : state) {
      probe.AwaitSilence();
      std::uniform_real_distribution<double> wait(0.0, probe.BufferSeconds());
      std::this_thread::sleep_for(std::chrono::duration<double>(wait(chance)));
      const auto started = CPostMixProbe::Clock::now();
      StartSound(SoundHandles[kSoundPickUp], 1, 1);
      // Every buffer whose hook runs after StartSound returned was mixed after it had set the
      // sound playing: the mixer holds the audio lock from mixing through the hook.
      const CPostMixProbe::Heard heard = probe.AwaitSound(CPostMixProbe::Clock::now());
      Mix_HaltChannel(-1);
      const double seconds = std::chrono::duration<double>(heard.at - started).count();
      state.SetIterationTime(seconds);
      worst = std::max(worst, seconds);
      // Paired with the mixer's pace at that very start: a busy machine that wakes the mixer
      // late stretches the buffer and the wait for it alike.
      worstBuffers =
          std::max(worstBuffers, seconds / std::chrono::duration<double>(heard.gap).count());
      late = std::max(late, heard.silentBuffersAfter);
      widestGap = std::max(widestGap, std::chrono::duration<double>(heard.gap).count());
    }
    state.counters[bench_names::kWorstSeconds] = worst;
    state.counters[bench_names::kWorstBuffers] = worstBuffers;
    state.counters[bench_names::kLateBuffers] = late;
    state.counters[bench_names::kWidestGapSeconds] = widestGap;
    state.counters[bench_names::kBufferSeconds] = probe.BufferSeconds();
    state.counters[bench_names::kBufferFrames] = probe.BufferFrames();
  });
}

}  // namespace

void RegisterSoundStartBenchmark() {
  benchmark::RegisterBenchmark(bench_names::kSoundStart, SoundStart)
      ->Unit(benchmark::kMillisecond)
      ->UseManualTime()
      ->Iterations(kStarts)
      ->Repetitions(1);
}
