// The console's report, then a summary in Markdown: each figure of the game beside its baseline
// measured in the same run, with its target and whether it was met.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

class CSummaryReporter final : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

  virtual bool AllMet() const { return allMet_; }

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
           const std::string& figure, const std::string& target, bool met);
  void FrameRow(const std::string& driver);
  void LoadRow();
  void SoundRow();
  void MemoryRow(const std::string& driver);

  std::map<std::string, Figure> figures_;
  std::vector<std::string> errors_;
  bool allMet_ = true;
};
