/*
 * Computes medians and a distribution-free 95 % interval for the median of paired ratios, and
 * judges that interval against a target. SummarisePairs divides each pair's game time by its own
 * bare time and passes those ratios to Median and MedianInterval. MedianInterval picks its rank by
 * summing binomial chances from HalfBinomial until the lower tail passes 2.5 %.
 */
#include "paired_stats.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kTailChance = 0.025;  // on each side of a 95 % interval

// The chance that a binomial count of n trials at one half is exactly k.
double HalfBinomial(std::size_t n, std::size_t k) {
  const double nd = static_cast<double>(n);
  const double kd = static_cast<double>(k);
  // The sum is taken in logs through lgamma, so n! and 2^n for hundreds of values do not overflow
  // before they cancel.
  return std::exp(std::lgamma(nd + 1.0) - std::lgamma(kd + 1.0) - std::lgamma(nd - kd + 1.0) -
                  nd * std::log(2.0));
}

}  // namespace

double Median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  const std::size_t middle = values.size() / 2;
  // After nth_element, every value before the middle is no larger than it, so the lower middle is
  // the largest of that prefix. For example, {10, 1, 4, 2} gives upper 4 and lower 2, so the
  // median is 3.
  std::nth_element(values.begin(), values.begin() + middle, values.end());
  const double upper = values[middle];
  if (values.size() % 2 == 1) return upper;
  const double lower = *std::max_element(values.begin(), values.begin() + middle);
  return (lower + upper) / 2.0;
}

Interval MedianInterval(std::vector<double> values) {
  const std::size_t n = values.size();
  // The count of values below the median is binomial (n, 1/2); below holds P(count <= rank - 1).
  std::size_t rank = 0;
  double below = 0.0;
  // Stops at the first rank whose cumulative chance passes 2.5 %, so P(count ≤ rank − 1) stays
  // within it. For n = 6, P(0) = 1/64 ≈ 0.016 keeps rank 1, and P(≤ 1) = 7/64 ≈ 0.11 breaks there,
  // giving the 1st and 6th values.
  while (rank < n / 2) {
    below += HalfBinomial(n, rank);
    if (below > kTailChance) break;
    ++rank;
  }
  // Rank 0 means even the extreme values cannot reach 95 %. With 5 values, P(0) = 1/32 ≈ 0.031
  // already passes 2.5 %, so the interval is left unbounded.
  if (rank == 0) return {};
  std::sort(values.begin(), values.end());
  return {values[rank - 1], values[n - rank], true};
}

Verdict Judge(const Interval& interval, double target) {
  if (!interval.bounded) return Verdict::kInconclusive;
  if (interval.high <= target) return Verdict::kMet;
  if (interval.low > target) return Verdict::kMissed;
  return Verdict::kInconclusive;
}

PairedFigure SummarisePairs(const std::vector<TimedPair>& pairs) {
  std::vector<double> game;
  std::vector<double> bare;
  std::vector<double> ratios;
  for (const TimedPair& pair : pairs) {
    game.push_back(pair.game);
    bare.push_back(pair.bare);
    ratios.push_back(pair.game / pair.bare);
  }
  PairedFigure figure;
  figure.gameMedian = Median(game);
  figure.bareMedian = Median(bare);
  figure.ratio = Median(ratios);
  figure.interval = MedianInterval(ratios);
  figure.pairs = pairs.size();
  return figure;
}
