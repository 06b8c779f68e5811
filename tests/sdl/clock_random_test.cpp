// MillisecondClock and RandomUpTo.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "kit_test_support.h"
#include "platform/kit.h"

namespace kit_test {
namespace {

// The readings are about 60 ms apart; 55 allows for a coarse clock, and 2000 catches a clock
// counting in the wrong unit.
TEST(Clock, StaysInThirtyOneBitsAndAdvances) {
  int first = MillisecondClock(0);
  EXPECT_GE(first, 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(60));
  int second = MillisecondClock(12345);  // the argument is ignored
  EXPECT_GE(second, 0);
  // Example across a wrap: first 0x7ffffff0, second 44 gives (44 - 2147483632) & 0x7fffffff = 60.
  int elapsed = (second - first) & 0x7fffffff;  // modulo 2^31, as the game counts
  EXPECT_GE(elapsed, 55);
  EXPECT_LT(elapsed, 2000);
}

TEST(Clock, IsTheMonotonicCounterWithTheTopBitCleared) {
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::steady_clock::now().time_since_epoch())
                .count();
  int expected = static_cast<int>(ms & 0x7fffffff);
  // `expected` is read first, so the kit's reading is equal or a little later; a kit reading taken
  // earlier would mask to a huge number and fail.
  int apart = (MillisecondClock(0) - expected) & 0x7fffffff;  // modulo 2^31, across a wrap too
  EXPECT_LE(apart, 5);
}

TEST(Random, StaysInRangeAndReachesBothEnds) {
  bool low = false;
  bool high = false;
  for (int i = 0; i < 3000; ++i) {
    int r = RandomUpTo(25);
    ASSERT_GE(r, 0);
    ASSERT_LE(r, 25);
    low = low || r == 0;
    high = high || r == 25;
  }
  EXPECT_TRUE(low);
  EXPECT_TRUE(high);
}

TEST(Random, ZeroAndNegativeLimitsGiveZero) {
  EXPECT_EQ(RandomUpTo(0), 0);
  EXPECT_EQ(RandomUpTo(-1), 0);
  EXPECT_EQ(RandomUpTo(-1000), 0);
}

using RandomSeed = KitTest;

// The 3 ms pause gives the second start a different clock seed; sixteen equal draws out of a
// million by chance are not to be expected.
TEST_F(RandomSeed, StartSeedsFromTheClockSoRunsDiffer) {
  Start();
  std::vector<int> first;
  for (int i = 0; i < 16; ++i) first.push_back(RandomUpTo(1000000));
  StopKit();
  std::this_thread::sleep_for(std::chrono::milliseconds(3));
  Start();
  std::vector<int> second;
  for (int i = 0; i < 16; ++i) second.push_back(RandomUpTo(1000000));
  EXPECT_NE(first, second);
}

}  // namespace
}  // namespace kit_test
