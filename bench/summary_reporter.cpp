#include "summary_reporter.h"

#include <cstdio>
#include <ostream>

#include "bench_names.h"
#include "machine.h"

namespace bn = bench_names;

namespace {

constexpr double kFrameRatioTarget = 1.10;
constexpr double kLoadRatioTarget = 1.10;
constexpr double kMemoryMarginMB = 10.0;

std::string Format(const char* format, double value) {
  char text[256];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

double MB(double kib) { return kib * 1024.0 / 1e6; }

}  // namespace

void CSummaryReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    const std::string& name = run.run_name.function_name;
    if (run.error_occurred) {
      errors_.push_back(name + ": " + run.error_message);
      continue;
    }
    const bool stands =
        run.run_type == Run::RT_Aggregate ? run.aggregate_name == "median" : run.repetitions <= 1;
    if (!stands) continue;
    Figure figure;
    figure.seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
    figure.label = run.report_label;
    for (const auto& [key, counter] : run.counters) figure.counters[key] = counter.value;
    figures_[name] = figure;
  }
}

const CSummaryReporter::Figure* CSummaryReporter::Find(const std::string& name) const {
  const auto found = figures_.find(name);
  return found != figures_.end() ? &found->second : nullptr;
}

void CSummaryReporter::Row(const std::string& measurement, const std::string& game,
                           const std::string& baseline, const std::string& figure,
                           const std::string& target, bool met) {
  allMet_ = allMet_ && met;
  GetOutputStream() << "| " << measurement << " | " << game << " | " << baseline << " | " << figure
                    << " | " << target << " | " << (met ? "met" : "MISSED") << " |\n";
}

void CSummaryReporter::FrameRow(const std::string& driver) {
  const Figure* game = Find(bn::FrameName(bn::kGame, driver));
  const Figure* bare = Find(bn::FrameName(bn::kBare, driver));
  if (game == nullptr || bare == nullptr) return;
  const double gameDraws = game->counters.at(bn::kDraws);
  const double ratio = game->seconds / bare->seconds;
  Row(Format("frame of play at level 5, %.0f draws, ", gameDraws) + driver + " driver (" +
          game->label + " / " + bare->label + ")",
      Format("%.1f µs", game->seconds * 1e6), Format("%.1f µs", bare->seconds * 1e6),
      Format("%.3f ×", ratio), Format("≤ %.2f ×", kFrameRatioTarget),
      ratio <= kFrameRatioTarget && gameDraws == bare->counters.at(bn::kDraws) &&
          game->label == bare->label);
}

void CSummaryReporter::LoadRow() {
  const Figure* game = Find(bn::kGameLoad);
  const Figure* bare = Find(bn::kBareLoad);
  if (game == nullptr || bare == nullptr) return;
  const double ratio = game->seconds / bare->seconds;
  Row("load: 3 picture files (28 cuts), 2 sound files, the high score",
      Format("%.2f ms", game->seconds * 1e3), Format("%.2f ms", bare->seconds * 1e3),
      Format("%.3f ×", ratio), Format("≤ %.2f ×", kLoadRatioTarget), ratio <= kLoadRatioTarget);
}

void CSummaryReporter::SoundRow() {
  const Figure* sound = Find(bn::kSoundStart);
  if (sound == nullptr) return;
  const double worst = sound->counters.at(bn::kWorstSeconds);
  const double buffer = sound->counters.at(bn::kBufferSeconds);
  const double late = sound->counters.at(bn::kLateBuffers);
  Row(Format("StartSound to its first samples in the mixer's output, worst (mean %.2f ms)",
             sound->seconds * 1e3),
      Format("%.2f ms", worst * 1e3),
      Format("one buffer: %.0f frames, ", sound->counters.at(bn::kBufferFrames)) +
          Format("%.2f ms", buffer * 1e3),
      Format("%.2f buffers", worst / buffer), "≤ 1 buffer", buffer > 0.0 && worst <= buffer);
  Row("buffers mixed after StartSound returned, still without the sound, worst",
      Format("%.0f", late),
      Format("the mixer's widest gap before such a buffer: %.2f ms",
             sound->counters.at(bn::kWidestGapSeconds) * 1e3),
      Format("%.0f", late), "0", late == 0.0);
}

void CSummaryReporter::MemoryRow(const std::string& driver) {
  const Figure* game = Find(bn::MemoryName(bn::kGame, driver));
  const Figure* bare = Find(bn::MemoryName(bn::kBare, driver));
  if (game == nullptr || bare == nullptr) return;
  const double gameMB = MB(game->counters.at(bn::kPeakKiB));
  const double bareMB = MB(bare->counters.at(bn::kPeakKiB));
  Row(Format("peak resident memory (VmHWM), %.0f frames of play, ",
             game->counters.at(bn::kFrames)) +
          driver + " driver",
      Format("%.1f MB", gameMB), Format("%.1f MB", bareMB), Format("%+.1f MB", gameMB - bareMB),
      Format("≤ +%.0f MB", kMemoryMarginMB), gameMB - bareMB <= kMemoryMarginMB);
}

void CSummaryReporter::Finalize() {
  ConsoleReporter::Finalize();
  std::ostream& out = GetOutputStream();
  out << "\nMeasured on " << MachineDescription() << ".\n\n"
      << "| measurement | TANO TANO | bare SDL | figure | target | |\n"
      << "| --- | ---: | ---: | ---: | --- | --- |\n";
  for (const char* driver : bn::kFrameDrivers) FrameRow(driver);
  LoadRow();
  SoundRow();
  for (const char* driver : bn::kFrameDrivers) MemoryRow(driver);
  for (const std::string& error : errors_) out << "\nerror: " << error << "\n";
  allMet_ = allMet_ && errors_.empty();
  out << "\n" << (allMet_ ? "Every target met." : "A target was missed.") << "\n";
}
