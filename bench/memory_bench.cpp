/*
 * Registers one peak-memory measurement for each frame driver and each side, game or bare, each
 * run once. Each measurement runs the frame-run program as a child for 3000 frames under its video
 * driver. It reads back the child's "peak_KiB N" line, so the figure is the peak of that child
 * alone.
 */
#include <benchmark/benchmark.h>

#include <sstream>
#include <stdexcept>

#include "bench_names.h"
#include "child_process.h"
#include "guarded.h"
#include "registry.h"
#include "video_driver.h"

namespace {

constexpr int kFrames = 3000;

long ChildPeakKiB(const std::string& frameRun, const std::string& mode,
                  const std::filesystem::path& planFile) {
  std::istringstream output(
      RunForOutput(frameRun, {mode, std::to_string(kFrames), planFile.string()}));
  std::string key;
  long kib = -1;
  // Takes the first word and number of the output; when no number is read, kib is no longer
  // positive and the check below throws.
  output >> key >> kib;
  if (key != bench_names::kPeakKiB || kib <= 0) throw std::runtime_error("no peak from " + mode);
  return kib;
}

void PeakMemory(benchmark::State& state, const std::string& frameRun, const std::string& mode,
                const std::string& driver, const std::filesystem::path& planFile) {
  Guarded(state, [&] {
    const CVideoDriver video(driver);
    long kib = 0;
    // A single iteration, whose timed work is the child's whole run.
    for (auto _ : state) kib = ChildPeakKiB(frameRun, mode, planFile);
    state.counters[bench_names::kPeakKiB] = static_cast<double>(kib);
    state.counters[bench_names::kFrames] = kFrames;
  });
}

}  // namespace

void RegisterMemoryBenchmarks(const std::string& frameRun, const std::filesystem::path& planFile) {
  for (const std::string driver : bench_names::kFrameDrivers) {
    for (const std::string side : {bench_names::kGame, bench_names::kBare}) {
      benchmark::RegisterBenchmark(bench_names::MemoryName(side, driver).c_str(), PeakMemory,
                                   frameRun, side, driver, planFile)
          ->Unit(benchmark::kMillisecond)
          ->Iterations(1)
          ->Repetitions(1);
    }
  }
}
