#include <benchmark/benchmark.h>

#include <sstream>
#include <stdexcept>

#include "bench_names.h"
#include "child_process.h"
#include "guarded.h"
#include "registry.h"

namespace {

constexpr int kFrames = 3000;

long ChildPeakKiB(const std::string& frameRun, const std::string& mode,
                  const std::filesystem::path& planFile) {
  std::istringstream output(
      RunForOutput(frameRun, {mode, std::to_string(kFrames), planFile.string()}));
  std::string key;
  long kib = -1;
  output >> key >> kib;
  if (key != bench_names::kPeakKiB || kib <= 0) throw std::runtime_error("no peak from " + mode);
  return kib;
}

void PeakMemory(benchmark::State& state, const std::string& frameRun, const std::string& mode,
                const std::filesystem::path& planFile) {
  Guarded(state, [&] {
    long kib = 0;
    for (auto _ : state) kib = ChildPeakKiB(frameRun, mode, planFile);
    state.counters[bench_names::kPeakKiB] = static_cast<double>(kib);
    state.counters[bench_names::kFrames] = kFrames;
  });
}

}  // namespace

void RegisterMemoryBenchmarks(const std::string& frameRun, const std::filesystem::path& planFile) {
  benchmark::RegisterBenchmark(bench_names::kGameMemory, PeakMemory, frameRun, "game", planFile)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(1);
  benchmark::RegisterBenchmark(bench_names::kBareMemory, PeakMemory, frameRun, "bare", planFile)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(1);
}
