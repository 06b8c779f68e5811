// The console's report, then a summary in Markdown: each figure of the game beside its baseline
// measured in the same run, with its target and its verdict. A ratio comes from the pairs in the
// pair log, with a 95 % interval: met when the interval lies at or below the target, missed when
// it lies wholly above, inconclusive when it straddles it.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include "pair_log.h"
#include "paired_stats.h"

class CSummaryReporter final : public benchmark::ConsoleReporter {
 public:
  explicit CSummaryReporter(const CPairLog& pairs) : pairs_(pairs) {}

  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

  virtual bool AnyMissed() const { return missed_; }
  virtual bool AnyFailed() const { return !errors_.empty(); }

 private:
  // The run that stands for a benchmark: the median of its repetitions, else its only run.
  struct Figure {
    double seconds = 0.0;  // real time an iteration
    std::string label;
    std::map<std::string, double> counters;
  };

  // Null when it did not run: filtered out, or failed (then it is among the errors).
  const Figure* Find(const std::string& name) const;
  void Row(const std::string& measurement, const std::string& game, const std::string& baseline,
           const std::string& figure, const std::string& interval, const std::string& pairs,
           const std::string& target, Verdict verdict);
  // The medians of each side in `timeFormat`, after seconds times `perSecond`.
  void PairedRow(const std::string& name, const std::string& measurement, const char* timeFormat,
                 double perSecond, double target);
  void FrameRow(const std::string& driver);
  void LoadRow();
  void SoundRow();
  void MemoryRow(const std::string& driver);
  void Advice() const;

  const CPairLog& pairs_;
  std::map<std::string, Figure> figures_;
  std::vector<std::string> errors_;
  std::vector<std::string> inconclusive_;  // the names of the paired measurements that were
  bool missed_ = false;
};
