// The pairs that the paired measurements took, by the measurement's name, for the summary. The
// pairs of every repetition of a measurement add up, so more repetitions give a firmer figure.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "paired_stats.h"

class CPairLog {
 public:
  virtual ~CPairLog() = default;

  virtual void Add(const std::string& name, const TimedPair& pair);
  // Empty for a name that took none.
  virtual const std::vector<TimedPair>& Pairs(const std::string& name) const;

 private:
  std::map<std::string, std::vector<TimedPair>> pairs_;
};
