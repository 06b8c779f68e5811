#include "paired_stats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

namespace {

struct MedianCase {
  std::vector<double> values;
  double median;
};

TEST(PairedStats, MedianIsTheMiddleOfTheSortedValues) {
  const MedianCase cases[] = {
      {{}, 0.0},
      {{4.0}, 4.0},
      {{3.0, 1.0, 2.0}, 2.0},
      {{10.0, 1.0, 4.0, 2.0}, 3.0},
      {{5.0, 5.0, 1.0, 5.0}, 5.0},
      {{9.0, 8.0, 7.0, 6.0, 1.0}, 7.0},
  };
  for (const MedianCase& c : cases) EXPECT_DOUBLE_EQ(Median(c.values), c.median);
}

struct RankCase {
  std::size_t n;
  std::size_t low;  // ranks counted from 1 in the sorted values
  std::size_t high;
};

// The ranks of the distribution-free 95 % interval of a median, as the binomial tables give them.
TEST(PairedStats, IntervalTakesTheOrderStatisticsOfTheBinomialTables) {
  const RankCase cases[] = {{6, 1, 6}, {10, 2, 9}, {20, 6, 15}, {100, 40, 61}, {400, 180, 221}};
  for (const RankCase& c : cases) {
    // The values 1 .. n, shuffled: a value is its own rank.
    std::vector<double> values(c.n);
    std::iota(values.begin(), values.end(), 1.0);
    std::shuffle(values.begin(), values.end(), std::mt19937(7));
    const Interval interval = MedianInterval(values);
    EXPECT_TRUE(interval.bounded) << c.n;
    EXPECT_EQ(interval.low, static_cast<double>(c.low)) << c.n;
    EXPECT_EQ(interval.high, static_cast<double>(c.high)) << c.n;
  }
}

TEST(PairedStats, FiveValuesOrFewerBoundNoInterval) {
  for (std::size_t n = 0; n <= 5; ++n) {
    EXPECT_FALSE(MedianInterval(std::vector<double>(n, 1.0)).bounded) << n;
  }
}

// Drawn again and again from a skewed distribution whose median is known, the interval holds
// that median at least 95 % of the time, and not so much more that it is needlessly wide.
TEST(PairedStats, IntervalHoldsTheTrueMedianNinetyFivePercentOfTheTime) {
  std::mt19937 chance(2024);
  std::exponential_distribution<double> draw(1.0);
  const double trueMedian = std::log(2.0);
  constexpr int kTrials = 4000;
  for (const std::size_t n : {9, 40, 301}) {
    int held = 0;
    for (int trial = 0; trial < kTrials; ++trial) {
      std::vector<double> values(n);
      for (double& value : values) value = draw(chance);
      const Interval interval = MedianInterval(values);
      held += interval.low <= trueMedian && trueMedian <= interval.high ? 1 : 0;
    }
    const double coverage = static_cast<double>(held) / kTrials;
    EXPECT_GE(coverage, 0.94) << n;
    EXPECT_LE(coverage, 0.985) << n;
  }
}

struct JudgeCase {
  Interval interval;
  Verdict verdict;
};

TEST(PairedStats, OnlyAnIntervalWhollyAboveTheTargetMissesIt) {
  constexpr double kTarget = 1.10;
  const JudgeCase cases[] = {
      {{0.90, 1.05, true}, Verdict::kMet},          {{1.00, 1.10, true}, Verdict::kMet},
      {{1.05, 1.15, true}, Verdict::kInconclusive}, {{1.10, 1.20, true}, Verdict::kInconclusive},
      {{1.11, 1.20, true}, Verdict::kMissed},       {{0.0, 0.0, false}, Verdict::kInconclusive},
  };
  for (const JudgeCase& c : cases) {
    EXPECT_EQ(Judge(c.interval, kTarget), c.verdict)
        << "[" << c.interval.low << ", " << c.interval.high << "]";
  }
}

// The ratio is the median of the pairs' own ratios: a pair's game time is only ever divided by
// the bare time taken beside it, never by another pair's.
TEST(PairedStats, TheRatioIsTheMedianOfEachPairsRatio) {
  const std::vector<TimedPair> pairs = {{1.0, 1.0}, {2.0, 1.0}, {3.0, 6.0}};
  const PairedFigure figure = SummarisePairs(pairs);
  EXPECT_DOUBLE_EQ(figure.gameMedian, 2.0);
  EXPECT_DOUBLE_EQ(figure.bareMedian, 1.0);
  EXPECT_DOUBLE_EQ(figure.ratio, 1.0);
  EXPECT_EQ(figure.pairs, 3u);
  EXPECT_FALSE(figure.interval.bounded);

  std::vector<TimedPair> many;
  for (int i = 1; i <= 20; ++i) many.push_back({1.1 * i, 1.0 * i});
  const PairedFigure steady = SummarisePairs(many);
  EXPECT_DOUBLE_EQ(steady.ratio, 1.1);
  EXPECT_DOUBLE_EQ(steady.interval.low, 1.1);
  EXPECT_DOUBLE_EQ(steady.interval.high, 1.1);
}

}  // namespace
