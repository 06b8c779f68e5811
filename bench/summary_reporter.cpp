/*
 * Gathers, as Google Benchmark reports its runs, one figure per benchmark name and every error.
 * Finalize then prints a Markdown table with frame, load, sound-start and memory rows, followed by
 * the errors, advice and a closing verdict. Paired rows take their times from the pair log; the
 * reported run only decides whether such a row appears. The other rows read counters that the
 * benchmarks set. Row records any miss and PairedRow records inconclusive names, so all rows must
 * be written before Advice and the closing lines.
 */
#include "summary_reporter.h"

#include <cstdio>
#include <ostream>

#include "bench_names.h"
#include "machine.h"

namespace bn = bench_names;

namespace {

// The game's median time may be at most 10 % above bare SDL's.
constexpr double kFrameRatioTarget = 1.10;
constexpr double kLoadRatioTarget = 1.10;
constexpr double kMemoryMarginMB = 10.0;

// snprintf cuts the text at 255 characters instead of writing past the buffer.
std::string Format(const char* format, double value) {
  char text[256];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// Converts KiB to decimal megabytes: 10240 KiB is 10 485 760 bytes, or about 10.49 MB.
double MB(double kib) { return kib * 1024.0 / 1e6; }

Verdict MetOrMissed(bool met) { return met ? Verdict::kMet : Verdict::kMissed; }

const char* VerdictText(Verdict verdict) {
  switch (verdict) {
    case Verdict::kMet:
      return "met";
    case Verdict::kInconclusive:
      return "inconclusive";
    case Verdict::kMissed:
      return "MISSED";
  }
  // Reached only for a value outside the three enumerators.
  return "";
}

}  // namespace

void CSummaryReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    const std::string& name = run.run_name.function_name;
    if (run.error_occurred) {
      errors_.push_back(name + ": " + run.error_message);
      continue;
    }
    // With repetitions, only the "median" aggregate stands for the benchmark; single repetitions
    // and the other aggregates are skipped. Without repetitions, the lone run stands. A later
    // standing run of the same name replaces the earlier one.
    const bool stands =
        run.run_type == Run::RT_Aggregate ? run.aggregate_name == "median" : run.repetitions <= 1;
    if (!stands) continue;
    Figure figure;
    // Adjusted real time is in the run's own unit, so dividing by that unit's multiplier gives
    // seconds: 2.5 in milliseconds becomes 2.5 / 1e3 = 0.0025 s.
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
                           const std::string& interval, const std::string& pairs,
                           const std::string& target, Verdict verdict) {
  // Once set, missed_ never goes back to false.
  missed_ = missed_ || verdict == Verdict::kMissed;
  GetOutputStream() << "| " << measurement << " | " << game << " | " << baseline << " | " << figure
                    << " | " << interval << " | " << pairs << " | " << target << " | "
                    << VerdictText(verdict) << " |\n";
}

void CSummaryReporter::PairedRow(const std::string& name, const std::string& measurement,
                                 const char* timeFormat, double perSecond, double target) {
  // With no pairs logged under the name, both medians and the ratio are 0 and the interval is
  // unbounded, so the verdict is inconclusive.
  const PairedFigure figure = SummarisePairs(pairs_.Pairs(name));
  const Verdict verdict = Judge(figure.interval, target);
  // These names become the filter in Advice.
  if (verdict == Verdict::kInconclusive) inconclusive_.push_back(name);
  Row(measurement, Format(timeFormat, figure.gameMedian * perSecond),
      Format(timeFormat, figure.bareMedian * perSecond), Format("%.3f ×", figure.ratio),
      figure.interval.bounded
          ? Format("%.3f", figure.interval.low) + Format(" to %.3f ×", figure.interval.high)
          : "too few pairs",
      Format("%.0f", static_cast<double>(figure.pairs)), Format("≤ %.2f ×", target), verdict);
}

void CSummaryReporter::FrameRow(const std::string& driver) {
  const std::string name = bn::FrameName(driver);
  const Figure* frame = Find(name);
  if (frame == nullptr) return;
  // The frame run must have set the draws counter; at() throws std::out_of_range otherwise.
  PairedRow(name,
            Format("frame of play at level 5, %.0f draws, ", frame->counters.at(bn::kDraws)) +
                driver + " driver (" + frame->label + ")",
            "%.1f µs", 1e6, kFrameRatioTarget);
}

void CSummaryReporter::LoadRow() {
  if (Find(bn::kLoad) == nullptr) return;
  PairedRow(bn::kLoad, "load: 3 picture files (28 cuts), 2 sound files, the high score", "%.2f ms",
            1e3, kLoadRatioTarget);
}

void CSummaryReporter::SoundRow() {
  const Figure* sound = Find(bn::kSoundStart);
  if (sound == nullptr) return;
  const double worst = sound->counters.at(bn::kWorstSeconds);
  const double buffer = sound->counters.at(bn::kBufferSeconds);
  const double late = sound->counters.at(bn::kLateBuffers);
  const double buffers = sound->counters.at(bn::kWorstBuffers);
  Row(Format("StartSound to its first samples in the mixer's output, worst, in buffers of the "
             "mixer's pace at that start (mean %.2f ms)",
             sound->seconds * 1e3),
      Format("%.2f ms", worst * 1e3),
      Format("one buffer: %.0f frames, ", sound->counters.at(bn::kBufferFrames)) +
          Format("%.2f ms", buffer * 1e3),
      Format("%.3f buffers", buffers), "", "", "≤ 1 buffer",
      MetOrMissed(buffers > 0.0 && buffers <= 1.0));
  // Any buffer mixed after StartSound returned that still lacks the sound misses this target.
  Row("buffers mixed after StartSound returned, still without the sound, worst",
      Format("%.0f", late),
      Format("the mixer's widest gap before such a buffer: %.2f ms",
             sound->counters.at(bn::kWidestGapSeconds) * 1e3),
      Format("%.0f", late), "", "", "0", MetOrMissed(late == 0.0));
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
      Format("%.1f MB", gameMB), Format("%.1f MB", bareMB), Format("%+.1f MB", gameMB - bareMB), "",
      "", Format("≤ +%.0f MB", kMemoryMarginMB), MetOrMissed(gameMB - bareMB <= kMemoryMarginMB));
}

void CSummaryReporter::Advice() const {
  if (inconclusive_.empty()) return;
  std::string filter;
  // Joins the names with "|" into one alternation for --benchmark_filter, such as "a|b".
  for (const std::string& name : inconclusive_) filter += (filter.empty() ? "" : "|") + name;
  GetOutputStream()
      << "\nInconclusive: the 95 % interval straddles the target, so this run cannot tell a miss "
         "from noise. For a firmer figure, take more pairs, as the pairs of every repetition add "
         "up, with fewer other programs running:\n  make bench BENCH_FLAGS='--benchmark_filter="
      << filter << " --benchmark_repetitions=20'\n";
}

void CSummaryReporter::Finalize() {
  ConsoleReporter::Finalize();
  std::ostream& out = GetOutputStream();
  out << "\nMeasured on " << MachineDescription() << ".\n"
      << "A ratio is the median of the ratios of pairs, the game's time and bare SDL's taken one "
         "right after the other in this process, with its 95 % interval.\n\n"
      << "| measurement | TANO TANO | bare SDL | figure | 95 % interval | pairs | target | |\n"
      << "| --- | ---: | ---: | ---: | ---: | ---: | --- | --- |\n";
  for (const char* driver : bn::kFrameDrivers) FrameRow(driver);
  LoadRow();
  SoundRow();
  for (const char* driver : bn::kFrameDrivers) MemoryRow(driver);
  for (const std::string& error : errors_) out << "\nerror: " << error << "\n";
  Advice();
  // A failure outranks a miss. With no miss but some inconclusive row, the run says only that no
  // target was missed.
  if (AnyFailed()) {
    out << "\nA measurement failed.\n";
  } else if (AnyMissed()) {
    out << "\nA target was missed.\n";
  } else {
    out << "\n" << (inconclusive_.empty() ? "Every target met." : "No target missed.") << "\n";
  }
}
