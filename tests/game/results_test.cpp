/*
 * Drives a stage to its end, by a crash or by the last take, and checks the failed or cleared
 * result screen that follows: what it draws, that the figure stays put, and how the start key
 * begins the next stage. HeldStartTest instead runs the whole loop through Run with the start key
 * always down. Its hook before each pass sets up the crash or the last take on the stage's first
 * frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <vector>

#include "game_fixture.h"
#include "hud.h"
#include "play_support.h"
#include "player.h"

namespace {

enum class Outcome { kCrash, kClear };

struct ResultCase {
  Outcome outcome;
  int scene;
  int banner;
};

void PrintTo(const ResultCase& c, std::ostream* out) {
  *out << (c.outcome == Outcome::kCrash ? "crash" : "clear");
}

// A crash leads to the failed scene and banner label 6, a clear to the cleared scene and label 7.
const ResultCase kResults[] = {
    {Outcome::kCrash, kSceneFailed, 6},
    {Outcome::kClear, kSceneCleared, 7},
};

class ResultScreenTest : public PlayTest, public ::testing::WithParamInterface<ResultCase> {
 protected:
  // Plays a stage of level 2 with a score of 120 to its end and onto its result screen.
  void SetUp() override {
    PlayTest::SetUp();
    // The scores are high 900, score 120, level 1 and 60 seconds. With the last stage cleared,
    // entering play moves to level 2 and keeps the score. The clock never moves, so a clear earns
    // the full 60-second bonus. A crash needs one more Step than a clear because it stays on play
    // for its own frame.
    game.player.state = kCleared;
    game.scores = {900, 120, 1, 60};
    EnterPlayAt(1000);
    Step();
    if (GetParam().outcome == Outcome::kCrash) {
      HeadForTheRing();
      Step();
    } else {
      LeaveOneItemInReach();
    }
    Step();
    ASSERT_EQ(game.scene, GetParam().scene);
  }

  // What the field looks like as it stands: the column, the walls, the items, the figure.
  Draws FieldAsItStands() {
    // Draws the HUD, walls and items into an empty recording, then restores the frame in progress
    // so the test frame is untouched. The figure is added at its truncated position.
    const recording::Frame saved = kit.current;
    kit.current = {};
    DrawHud(game.scores);
    game.walls.Draw();
    DrawItems(game.items);
    Draws field = kit.current.draws;
    kit.current = saved;
    field.push_back(TileDraw(static_cast<int>(std::trunc(game.player.x)),
                             static_cast<int>(std::trunc(game.player.y)), 3));
    return field;
  }
};

TEST_P(ResultScreenTest, ShowsTheBannerAndThePromptOverTheStoppedField) {
  Draws expected = FieldAsItStands();
  expected.push_back(LabelDraw(118, 300, GetParam().banner));
  expected.push_back(LabelDraw(118, 350, 8));
  // Every result frame draws the field, then the banner and the start prompt at (118, 350), and
  // plays nothing.
  for (int frame = 0; frame < 3; ++frame) {
    const recording::Frame screen = Step();
    EXPECT_EQ(screen.draws, expected) << "frame " << frame;
    EXPECT_TRUE(screen.sounds.empty()) << "frame " << frame;
  }
  EXPECT_EQ(game.scene, GetParam().scene);
}

// The pad is read once per frame for the start key, but the turn key neither turns nor moves the
// figure.
TEST_P(ResultScreenTest, TheTurnKeyIsNotReadAndTheFigureStays) {
  const CPlayer before = game.player;
  kit.pad = kPadTurn;
  for (int frame = 0; frame < 3; ++frame) {
    const std::size_t padReads = kit.CallsNamed("ReadPadState").size();
    Step();
    EXPECT_EQ(kit.CallsNamed("ReadPadState").size(), padReads + 1) << "frame " << frame;
  }
  EXPECT_EQ(game.player.angle, before.angle);
  EXPECT_EQ(game.player.x, before.x);
  EXPECT_EQ(game.player.y, before.y);
  EXPECT_EQ(game.scene, GetParam().scene);
}

// The frame that sees the start key still draws the unchanged result screen, yet it ends in play
// with the stage restarted at clock 90000. A clear moves to level 3 and keeps the score; a crash
// returns to level 0 with no score.
TEST_P(ResultScreenTest, TheStartKeyBeginsTheNextStageWithinTheFrame) {
  const int score = game.scores.score;
  const Draws screen = Step().draws;
  kit.pad = kPadStart;
  kit.clock = 90000;
  EXPECT_EQ(Step().draws, screen);
  EXPECT_EQ(game.scene, kScenePlay);
  EXPECT_EQ(game.player.state, kPlaying);
  EXPECT_EQ(game.stageStart, 90000);
  EXPECT_EQ(game.scores.high, std::max(900, score));
  if (GetParam().outcome == Outcome::kClear) {
    EXPECT_EQ(game.scores.level, 3);
    EXPECT_EQ(game.scores.score, score);
  } else {
    EXPECT_EQ(game.scores.level, 0);
    EXPECT_EQ(game.scores.score, 0);
  }

  kit.pad = 0;
  const recording::Frame play = Step();
  EXPECT_FALSE(Drew(play.draws, LabelDraw(118, 300, GetParam().banner)));
  // The level is shown one above its value, so level 3 reads 04 and level 0 reads 01.
  EXPECT_EQ(NumberShown(play.draws, 220), GetParam().outcome == Outcome::kClear ? "04" : "01");
  EXPECT_EQ(NumberShown(play.draws, 360), "60");
  EXPECT_EQ(CountOf(play.draws, TileImages[2]), 0);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, ResultScreenTest, ::testing::ValuesIn(kResults));

// The whole loop with the start key never released: the result screen shows for one frame.
class HeldStartTest : public GameTest, public ::testing::WithParamInterface<ResultCase> {};

// With the start key held, a clear switches scene on frame 1, so its banner shows in frame 2. A
// crash switches a frame later, so its banner shows in frame 3. The frame after the banner is
// already the next stage.
TEST_P(HeldStartTest, TheResultScreenShowsForASingleFrame) {
  WriteHighScoreFile({});
  kit.pad = kPadStart;
  kit.quitAtPass = 8;
  kit.beforePass = [this](int pass) {
    if (pass != 1) return;  // pass 0 leaves the title; pass 1 is the stage's first frame
    if (GetParam().outcome == Outcome::kCrash) {
      game.player.y = 416.5;
    } else {
      for (Item& item : game.items) item.taken = 1;
      // The figure starts at (80, 80) moving down, so this item is in reach on that first frame.
      game.items.back() = {7, 80, 88, 0};
    }
  };
  game.Run();

  std::vector<int> bannerFrames;
  for (int frame = 0; frame < static_cast<int>(kit.frames.size()); ++frame) {
    if (Drew(kit.frames[frame].draws, LabelDraw(118, 300, GetParam().banner))) {
      bannerFrames.push_back(frame);
    }
  }
  const bool cleared = GetParam().outcome == Outcome::kClear;
  const int banner = cleared ? 2 : 3;
  ASSERT_EQ(bannerFrames, std::vector<int>{banner});
  const Draws& next = kit.frames[banner + 1].draws;
  EXPECT_EQ(NumberShown(next, 220), cleared ? "02" : "01");
  EXPECT_EQ(NumberShown(next, 360), "60");
  EXPECT_EQ(CountOf(next, TileImages[2]), 0);
  EXPECT_EQ(game.scene, kScenePlay);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, HeldStartTest, ::testing::ValuesIn(kResults));

}  // namespace
