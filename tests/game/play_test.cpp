/*
 * Steps a live play stage one frame at a time against a clock the test sets, and checks the rules
 * a stage keeps: the countdown in the column at y 360, crashes into the ring or a block, item
 * pickups and their score, and the move to the failed or cleared scene. Some tests call
 * CheckWallHit or CheckItemPickup directly and read the current recording. A crash or time-out
 * leaves the scene on play for its own frame. The red ring shows on the next frame, when the scene
 * has become failed, and the banner only on the frame after that.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_fixture.h"
#include "play_support.h"
#include "player.h"

namespace {

constexpr unsigned kStageStart = 5000;

class PlayRulesTest : public PlayTest {
 protected:
  void SetUp() override {
    PlayTest::SetUp();
    EnterPlayAt(kStageStart);
  }

  // Sets the clock to this many milliseconds after the stage began, runs one frame and returns its
  // recording.
  recording::Frame StepAt(unsigned elapsed) {
    kit.clock = kStageStart + elapsed;
    return Step();
  }

  // Tile 2 is what the ring and blocks turn into after a crash, so 112 + 4 such draws means the
  // ring plus the four blocks of layout 0.
  int RingDrawsIn(const recording::Frame& frame, int tile) {
    return CountOf(frame.draws, TileImages[tile]);
  }
};

// The column shows 60 minus the whole seconds elapsed: 30500 ms gives 60 - 30 = 30, and 59999 ms
// gives 01. At 60000 ms it already reads 00, yet the figure is still playing, because the time-out
// lands a frame later.
TEST_F(PlayRulesTest, TheSecondsCountDownFromSixtyByWholeSeconds) {
  const struct {
    unsigned elapsed;
    const char* shown;
  } table[] = {
      {0, "60"},    {999, "60"},   {1000, "59"},  {1999, "59"},
      {2000, "58"}, {30500, "30"}, {59999, "01"}, {60000, "00"},
  };
  for (const auto& row : table) {
    const recording::Frame frame = StepAt(row.elapsed);
    EXPECT_EQ(NumberShown(frame.draws, 360), row.shown) << row.elapsed << " ms";
    EXPECT_TRUE(frame.sounds.empty()) << row.elapsed << " ms";
  }
  EXPECT_EQ(game.scene, kScenePlay);
  EXPECT_EQ(game.player.state, kPlaying);
}

// At y 416.5 heading down, the next move carries the figure past 417, drawn at the truncated 417.
// The crash sound plays in that same frame, but the ring is not yet red and the scene stays on
// play.
TEST_F(PlayRulesTest, ACrashSoundsAtOnceShowsAFrameLaterAndTheBannerAfterThat) {
  StepAt(0);
  HeadForTheRing();
  const recording::Frame crash = StepAt(100);
  EXPECT_EQ(crash.sounds, std::vector<int>{kCrashSound});
  EXPECT_EQ(RingDrawsIn(crash, 2), 0);
  EXPECT_TRUE(Drew(crash.draws, TileDraw(200, 417, 3)));
  EXPECT_EQ(game.player.state, kFailed);
  EXPECT_EQ(game.scene, kScenePlay);

  // The scene has become failed and the ring is red, but the banner waits one more frame.
  const recording::Frame last = StepAt(5000);
  EXPECT_EQ(game.scene, kSceneFailed);
  EXPECT_TRUE(last.sounds.empty());
  EXPECT_EQ(RingDrawsIn(last, 2), 112 + 4);
  EXPECT_TRUE(Drew(last.draws, TileDraw(200, 417, 3)));
  EXPECT_FALSE(Drew(last.draws, LabelDraw(118, 300, 6)));
  EXPECT_EQ(NumberShown(last.draws, 360), "60");  // the seconds stopped with the stage

  const recording::Frame failed = StepAt(5016);
  EXPECT_TRUE(Drew(failed.draws, LabelDraw(118, 300, 6)));
  EXPECT_TRUE(failed.sounds.empty());
}

// However late the frame that finds the time gone, the column shows 00 and the time-out follows.
class TimeOutTest : public PlayRulesTest, public ::testing::WithParamInterface<unsigned> {};

// The parameter is the first frame at or past 60000 ms. It shows 00 and sets timeLeft to 0, but it
// neither sounds nor reddens the ring. The next frame crashes without reading the clock again and
// leaves the figure's draw where it was.
TEST_P(TimeOutTest, ZeroShowsFirstThenTheTimeOutThenTheBanner) {
  EXPECT_EQ(NumberShown(StepAt(59500).draws, 360), "01");

  const recording::Frame zero = StepAt(GetParam());
  EXPECT_EQ(NumberShown(zero.draws, 360), "00");
  EXPECT_EQ(game.scores.timeLeft, 0);
  EXPECT_TRUE(zero.sounds.empty());
  EXPECT_EQ(RingDrawsIn(zero, 2), 0);
  const recording::Draw figure = zero.draws.back();

  const std::size_t clockReads = kit.CallsNamed("MillisecondClock").size();
  const recording::Frame timeOut = StepAt(GetParam() + 16);
  EXPECT_EQ(kit.CallsNamed("MillisecondClock").size(), clockReads);
  EXPECT_EQ(timeOut.sounds, std::vector<int>{kCrashSound});
  EXPECT_EQ(RingDrawsIn(timeOut, 2), 112 + 4);
  EXPECT_EQ(timeOut.draws.back(), figure);
  EXPECT_EQ(game.scores.timeLeft, 0);
  EXPECT_EQ(game.player.state, kFailed);
  EXPECT_EQ(game.scene, kScenePlay);

  const recording::Frame last = StepAt(GetParam() + 32);
  EXPECT_EQ(game.scene, kSceneFailed);
  EXPECT_EQ(last.draws, timeOut.draws);
  EXPECT_TRUE(last.sounds.empty());

  EXPECT_TRUE(Drew(StepAt(GetParam() + 48).draws, LabelDraw(118, 300, 6)));
}

INSTANTIATE_TEST_SUITE_P(LateFrames, TimeOutTest, ::testing::Values(60000u, 61500u, 200000u));

// The clock wraps from 2147483647 to 0, and the elapsed time must count across the wrap. From a
// start of 2147483147, clock 500 is 500 + 1 + 500 = 1001 ms later and shows 59. Clock 59499 is
// 60000 ms later and shows 00.
TEST_F(PlayRulesTest, TheTimerSurvivesTheClockWrappingToZero) {
  game.player.state = kFailed;
  EnterPlayAt(2147483647u - 500);
  const struct {
    unsigned clock;
    const char* shown;
  } table[] = {{2147483647u, "60"}, {500, "59"}, {1499, "58"}, {59499, "00"}};
  for (const auto& row : table) {
    kit.clock = row.clock;
    EXPECT_EQ(NumberShown(Step().draws, 360), row.shown) << "clock " << row.clock;
  }
}

struct BonusCase {
  int highBefore;
  int highAfter;
};

class ClearTest : public PlayRulesTest, public ::testing::WithParamInterface<BonusCase> {};

// The figure moves down onto about (200, 200), within reach of the last item at (208, 208). The
// take scores 10 for the item and 10 for each second left. At 23000 ms there are 37 seconds left,
// so 30 becomes 30 + 10 + 370 = 410. The high score rises only if it was lower, and the scene
// turns to cleared within the same frame.
TEST_P(ClearTest, TheLastTakeClearsAndScoresTheSecondsOfThatFrame) {
  game.scores.score = 30;
  game.scores.high = GetParam().highBefore;
  LeaveOneItemInReach();

  const recording::Frame take = StepAt(23000);  // 37 seconds left
  EXPECT_EQ(take.sounds, std::vector<int>{kPickUpSound});
  EXPECT_TRUE(Drew(take.draws, TileDraw(208, 208, 7)));
  // The column and the item were drawn before the take, so this frame still shows the old score
  // and image 7.
  EXPECT_EQ(NumberShown(take.draws, 290), "00030");
  EXPECT_EQ(game.scores.score, 30 + 10 + 370);
  EXPECT_EQ(game.scores.high, GetParam().highAfter);
  EXPECT_EQ(game.player.state, kCleared);
  EXPECT_EQ(game.scene, kSceneCleared);

  // A frame later the item draws as tile 0, and the seconds stay frozen at 37 although 24000 ms
  // would give 36.
  const recording::Frame cleared = StepAt(24000);
  EXPECT_TRUE(Drew(cleared.draws, TileDraw(208, 208, 0)));
  EXPECT_EQ(NumberShown(cleared.draws, 290), "00410");
  EXPECT_EQ(NumberShown(cleared.draws, 150),
            std::to_string(100000 + GetParam().highAfter).substr(1));
  EXPECT_EQ(NumberShown(cleared.draws, 360), "37");
  EXPECT_TRUE(Drew(cleared.draws, LabelDraw(118, 300, 7)));
}

INSTANTIATE_TEST_SUITE_P(HighScores, ClearTest,
                         ::testing::Values(BonusCase{100, 410}, BonusCase{405, 410},
                                           BonusCase{410, 410}, BonusCase{1000, 1000}));

// The take of the frame that first finds no time left clears with no bonus and no time-out.
class ClearAtZeroTest : public PlayRulesTest, public ::testing::WithParamInterface<unsigned> {};

// A take on the first frame that finds no time left earns only the item's 10. The cleared frames
// after it neither sound nor time out.
TEST_P(ClearAtZeroTest, ClearsWithoutBonusOrTimeOut) {
  game.scores.score = 30;
  StepAt(58000);
  LeaveOneItemInReach();
  const recording::Frame take = StepAt(GetParam());
  EXPECT_EQ(take.sounds, std::vector<int>{kPickUpSound});
  EXPECT_EQ(game.scores.score, 40);
  EXPECT_EQ(game.scene, kSceneCleared);

  for (int frame = 1; frame <= 3; ++frame) {
    const recording::Frame cleared = StepAt(GetParam() + 16 * frame);
    EXPECT_TRUE(cleared.sounds.empty()) << "frame " << frame;
    EXPECT_TRUE(Drew(cleared.draws, LabelDraw(118, 300, 7))) << "frame " << frame;
    EXPECT_EQ(NumberShown(cleared.draws, 360), "00") << "frame " << frame;
  }
  EXPECT_EQ(game.player.state, kCleared);
  EXPECT_EQ(game.scores.score, 40);
}

INSTANTIATE_TEST_SUITE_P(LateFrames, ClearAtZeroTest, ::testing::Values(60000u, 75000u));

struct RingCase {
  double x;
  double y;
  bool crashes;
};

class RingBoundsTest : public PlayRulesTest, public ::testing::WithParamInterface<RingCase> {};

// The test is strict on every side: 14.0 and 417.0 are inside, while 13.99 and 417.01 crash. A
// point out on two sides at once, such as (-3, 500), still sounds only once.
TEST_P(RingBoundsTest, CrashesOnlyStrictlyBeyondFourteenAndFourHundredSeventeen) {
  PutFigure(GetParam().x, GetParam().y);
  game.CheckWallHit();
  const bool crashed = GetParam().crashes;
  EXPECT_EQ(kit.current.sounds, crashed ? std::vector<int>{kCrashSound} : std::vector<int>{});
  EXPECT_EQ(game.player.state, crashed ? kFailed : kPlaying);
  EXPECT_EQ(game.walls.borderImage, crashed ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(FourSides, RingBoundsTest,
                         ::testing::Values(RingCase{13.99, 200, true}, RingCase{14.0, 200, false},
                                           RingCase{417.01, 200, true}, RingCase{417.0, 200, false},
                                           RingCase{200, 13.99, true}, RingCase{200, 14.0, false},
                                           RingCase{200, 417.01, true}, RingCase{200, 417.0, false},
                                           RingCase{-3, 500, true}));

// In either stopped state, neither a spot by two blocks nor one past the ring changes the sounds,
// the state or the border.
TEST_F(PlayRulesTest, AStoppedFigureNeverCrashes) {
  for (const int state : {kFailed, kCleared}) {
    game.player.state = state;
    PutFigure(115, 216);
    game.CheckWallHit();
    PutFigure(13.99, 200);
    game.CheckWallHit();
    EXPECT_TRUE(kit.current.sounds.empty()) << "state " << state;
    EXPECT_EQ(game.player.state, state);
    EXPECT_EQ(game.walls.borderImage, 1);
  }
}

struct ReachCase {
  double dx;  // the figure's offset from the cell
  double dy;
  bool reaches;
};

class ReachTest : public PlayRulesTest, public ::testing::WithParamInterface<ReachCase> {
 protected:
  static constexpr int kCell = 208;

  void PutFigureByTheCell() { PutFigure(kCell + GetParam().dx, kCell + GetParam().dy); }
};

// Reach is a square: both offsets must be under 14 in size. So (13.99, 13.99) reaches, while (14,
// 0) and (13.99, 14) do not. The same rule serves blocks and items.
TEST_P(ReachTest, ABlockInReachCrashes) {
  game.walls.tiles = {{1, kCell, kCell}};
  PutFigureByTheCell();
  game.CheckWallHit();
  EXPECT_EQ(game.player.state, GetParam().reaches ? kFailed : kPlaying);
  EXPECT_EQ(kit.current.sounds.size(), GetParam().reaches ? 1u : 0u);
}

TEST_P(ReachTest, AnItemInReachIsTaken) {
  PutItems({{kCell, kCell}, {400, 400}});
  PutFigureByTheCell();
  game.CheckItemPickup();
  EXPECT_EQ(game.items[0].taken, GetParam().reaches ? 1 : 0);
  EXPECT_EQ(game.scores.score, GetParam().reaches ? 10 : 0);
  EXPECT_EQ(kit.current.sounds.size(), GetParam().reaches ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(CentreDistances, ReachTest,
                         ::testing::Values(ReachCase{14, 0, false}, ReachCase{-14, 0, false},
                                           ReachCase{0, 14, false}, ReachCase{0, -14, false},
                                           ReachCase{13.99, 14, false},
                                           ReachCase{14, -13.99, false},
                                           ReachCase{13.99, 13.99, true},
                                           ReachCase{-13.99, -13.99, true},
                                           ReachCase{13.99, -13.99, true}, ReachCase{0, 0, true}));

// At (115, 216) the figure is 13 across and 8 off each of the blocks at (128, 208) and (128, 224).
// Each reached block plays its own crash sound, and every wall tile turns to image 2.
TEST_F(PlayRulesTest, TwoBlocksReachedAtOnceCrashTwice) {
  PutFigure(115, 216);
  game.CheckWallHit();
  EXPECT_EQ(kit.CallsNamed("StartSound"), std::vector<std::string>(2, "StartSound 1001 1 1"));
  EXPECT_EQ(game.player.state, kFailed);
  EXPECT_EQ(game.walls.borderImage, 2);
  for (const Tile& tile : game.walls.tiles) EXPECT_EQ(tile.image, 2);
}

// The block and the item at (112, 192) are both in reach; the crash wins, and nothing is taken or
// scored.
TEST_F(PlayRulesTest, AWallAndAnItemReachedInOneFrameCrashAndTakeNothing) {
  PutItems({{112, 192}, {400, 48}, {400, 64}, {400, 400}});
  PutFigure(115, 199);  // moves down onto (115, 200), by the block at (128, 208)
  const recording::Frame frame = StepAt(100);
  EXPECT_EQ(frame.sounds, std::vector<int>{kCrashSound});
  EXPECT_EQ(game.items[0].taken, 0);
  EXPECT_EQ(game.items[0].image, 4);
  EXPECT_EQ(game.scores.score, 0);
  EXPECT_EQ(game.player.state, kFailed);
}

// Each row restarts at level 0 with a high score of 15, plus one far item so the stage cannot
// clear. Every reached item sounds and scores 10 in the same frame. A score of 10 leaves the high
// score at 15, while scores of 20 and 40 raise it.
TEST_F(PlayRulesTest, EveryItemInReachIsTakenInOneFrameAndTheHighScoreFollows) {
  const struct {
    std::vector<Cell> near;
    int high;
  } table[] = {
      {{{208, 208}}, 15},
      {{{192, 192}, {208, 192}}, 20},
      {{{192, 192}, {208, 192}, {192, 208}, {208, 208}}, 40},
  };
  for (const auto& row : table) {
    game.player.state = kFailed;
    EnterPlayAt(kStageStart);
    game.scores.high = 15;
    std::vector<Cell> cells = row.near;
    cells.emplace_back(400, 400);
    PutItems(cells);
    PutFigure(200, 199);  // moves down onto (200, 200)
    const recording::Frame frame = StepAt(0);
    const int taken = static_cast<int>(row.near.size());
    EXPECT_EQ(frame.sounds, std::vector<int>(taken, kPickUpSound)) << taken << " items";
    for (int i = 0; i < taken; ++i) EXPECT_EQ(game.items[i].taken, 1) << taken << " items";
    EXPECT_EQ(game.items.back().taken, 0) << taken << " items";
    EXPECT_EQ(game.scores.score, 10 * taken) << taken << " items";
    EXPECT_EQ(game.scores.high, row.high) << taken << " items";
    EXPECT_EQ(game.scene, kScenePlay) << taken << " items";

    // The frame's pickup skips items already taken, unlike TakeItem itself, so staying in reach
    // adds neither sound nor score.
    const recording::Frame after = StepAt(16);  // still in reach of what it has taken
    EXPECT_TRUE(after.sounds.empty()) << taken << " items";
    EXPECT_EQ(game.scores.score, 10 * taken) << taken << " items";
  }
}

}  // namespace
