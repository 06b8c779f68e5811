// The statistics of paired samples: each pair holds the game's time and bare SDL's for the same
// work, taken one right after the other, so that a drift of the machine falls on both. A ratio
// is judged by the median of the pairs' ratios and an interval that holds that median with at
// least 95 % confidence, from the order statistics alone: nothing is assumed of the noise.
#pragma once

#include <cstddef>
#include <vector>

struct TimedPair {
  double game = 0.0;  // seconds
  double bare = 0.0;
};

struct Interval {
  double low = 0.0;
  double high = 0.0;
  bool bounded = false;  // false: too few samples for 95 %; the interval is then everything
};

struct PairedFigure {
  double gameMedian = 0.0;  // seconds
  double bareMedian = 0.0;
  double ratio = 0.0;  // the median of game / bare over the pairs
  Interval interval;   // of that median
  std::size_t pairs = 0;
};

enum class Verdict { kMet, kInconclusive, kMissed };

// The middle value, or the mean of the two middle ones; 0 for no values.
double Median(std::vector<double> values);
// The k-th smallest and k-th largest value, with k the largest rank for which the chance that
// fewer than k values lie below the median is at most 2.5 %. Needs 6 values or more.
Interval MedianInterval(std::vector<double> values);
// Met when the whole interval lies at or below the target, missed only when it lies wholly
// above it, inconclusive when it straddles it or is unbounded.
Verdict Judge(const Interval& interval, double target);
PairedFigure SummarisePairs(const std::vector<TimedPair>& pairs);
