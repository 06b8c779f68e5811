/*
 * Checks the heads-up column drawn beside the play field: its labels, its four number rows, and
 * the rule that each row shows the rightmost digits that fit. It also checks the digit limits of
 * DrawNumber. The expected draws for each row's y come from the play-support helpers.
 */
#include "hud.h"

#include <gtest/gtest.h>

#include <string>

#include "game_fixture.h"
#include "play_support.h"

namespace {

class HudTest : public PlayTest {};

TEST_F(HudTest, TheFirstFrameOfANewGameOpensWithTheWholeColumn) {
  EnterPlay();
  const Draws draws = Step().draws;
  // Labels come first in the frame, followed by the rows for high score, stage, score and seconds
  // at y 150, 220, 290 and 360; a new game shows stage 01 and 60 seconds.
  Draws expected = {
      LabelDraw(450, 10, 0),  LabelDraw(460, 35, 0),  LabelDraw(460, 90, 1),
      LabelDraw(460, 120, 2), LabelDraw(460, 190, 3), LabelDraw(460, 260, 2),
      LabelDraw(460, 330, 4), LabelDraw(460, 410, 5),
  };
  for (const auto& row : {NumberDraws(150, "00000"), NumberDraws(220, "01"),
                          NumberDraws(290, "00000"), NumberDraws(360, "60")}) {
    expected.insert(expected.end(), row.begin(), row.end());
  }
  ASSERT_GE(draws.size(), expected.size());
  // Only the leading draws are compared, because the frame goes on with the play field.
  EXPECT_EQ(Draws(draws.begin(), draws.begin() + static_cast<long>(expected.size())), expected);
}

TEST_F(HudTest, ShowsTheLastDigitsThatFitEachRow) {
  const struct {
    CScore scores;
    std::string high;
    std::string stage;
    std::string score;
    std::string seconds;
  } table[] = {
      {{0, 0, 99, 0}, "00000", "00", "00000", "00"},  // stage 100
      {{123456, 100000, 104, 9}, "23456", "05", "00000", "09"},
      {{99999, 654321, 8, 37}, "99999", "09", "54321", "37"},
      {{42, 7, 0, 60}, "00042", "01", "00007", "60"},
  };
  for (const auto& row : table) {
    DrawHud(row.scores);
    const Draws& draws = kit.current.draws;
    // 22 draws are eight labels plus 5+2+5+2 digits.
    EXPECT_EQ(draws.size(), 22u);
    EXPECT_EQ(DigitDrawsInRow(draws, 150), NumberDraws(150, row.high)) << row.high;
    EXPECT_EQ(DigitDrawsInRow(draws, 220), NumberDraws(220, row.stage)) << row.stage;
    EXPECT_EQ(DigitDrawsInRow(draws, 290), NumberDraws(290, row.score)) << row.score;
    EXPECT_EQ(DigitDrawsInRow(draws, 360), NumberDraws(360, row.seconds)) << row.seconds;
    // Presenting ends the frame, so the next row's draws are checked on their own.
    PresentBackBuffer();
  }
}

TEST_F(HudTest, DrawNumberDrawsAtMostFiveRightHandDigitsAndNoneBelowTwo) {
  const struct {
    int count;
    std::string shown;
  } table[] = {
      {7, "34567"}, {5, "34567"}, {4, "4567"}, {3, "567"}, {2, "67"}, {1, ""}, {0, ""}, {-1, ""},
  };
  for (const auto& row : table) {
    DrawNumber(row.count, 1234567, 77);
    EXPECT_EQ(kit.current.draws, NumberDraws(77, row.shown)) << "count " << row.count;
    PresentBackBuffer();
  }
}

}  // namespace
