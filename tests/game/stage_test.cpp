/*
 * Checks StartStage, which builds the next stage from how the last one ended: the level, score,
 * wall layout, item count and figure speed, the random placement of items, and the start time. The
 * random source and the clock come from the recording kit, so tests queue exact draws or set the
 * clock and then read back the calls made.
 */
#include "stage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "play_support.h"
#include "player.h"

namespace {

// lastState and lastLevel describe the stage left behind; the other fields are what StartStage
// must produce.
struct StageCase {
  int lastState;  // how the stage before ended
  int lastLevel;
  int level;
  int score;
  int layout;
  int itemCount;
  int speed;
};

class StartStageTest : public PlayTest, public ::testing::WithParamInterface<StageCase> {
 protected:
  // Leaves behind everything that a played stage changes.
  void LeaveAPlayedStage(int state, int level) {
    // Layout 2, crashed walls, a moved figure and odd scores make every reset that StartStage
    // performs visible.
    BuildWallLayout(2);
    game.walls.Build();
    game.walls.Crash();
    game.items = {{0, 32, 32, 1}, {5, 48, 32, 0}};
    game.player = {0, 300.5, 12.25, -100, 9, state};
    game.scores = {12345, 500, level, 7};
    game.stageStart = 99;
  }
};

// Every start resets the timer to 60, rebuilds the chosen layout with plain tiles and border,
// numbers item images 4 to 7 in turn, puts the figure at (80, 80) facing 30, and keeps the high
// score.
TEST_P(StartStageTest, SetsUpTheLevelFromHowTheLastStageEnded) {
  const StageCase& c = GetParam();
  LeaveAPlayedStage(c.lastState, c.lastLevel);
  kit.clock = 777777;
  game.StartStage();

  EXPECT_EQ(game.scores.level, c.level);
  EXPECT_EQ(game.scores.score, c.score);
  EXPECT_EQ(game.scores.high, 12345);
  EXPECT_EQ(game.scores.timeLeft, 60);
  EXPECT_EQ(CellsOf(WallLayout), LayoutCells(c.layout));
  EXPECT_EQ(CellsOf(game.walls.tiles), LayoutCells(c.layout));
  for (const Tile& tile : game.walls.tiles) EXPECT_EQ(tile.image, 1);
  EXPECT_EQ(game.walls.borderImage, 1);
  ASSERT_EQ(game.items.size(), static_cast<std::size_t>(c.itemCount));
  for (std::size_t i = 0; i < game.items.size(); ++i) {
    EXPECT_EQ(game.items[i].image, 4 + static_cast<int>(i % 4)) << "item " << i;
    EXPECT_EQ(game.items[i].taken, 0) << "item " << i;
  }
  EXPECT_EQ(game.player.image, 3);
  EXPECT_EQ(game.player.x, 80.0);
  EXPECT_EQ(game.player.y, 80.0);
  EXPECT_EQ(game.player.angle, 30);
  EXPECT_EQ(game.player.speed, c.speed);
  EXPECT_EQ(game.player.state, kPlaying);
  EXPECT_EQ(game.stageStart, 777777);
}

// A failed or start-up stage resets to level 0 and score 0, and a clear adds a level and keeps the
// score. Level 0 uses layout 0, levels 1 and 3 layout 1, and the others layout 2. Items number 4
// plus the level, at most 8. Speed is 1 up to level 2, 2 for levels 3 and 4, and 3 beyond.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, StartStageTest,
    ::testing::Values(
        StageCase{kPlaying, 3, 0, 0, 0, 4, 1},  // the first stage after start-up
        StageCase{kFailed, 0, 0, 0, 0, 4, 1}, StageCase{kFailed, 4, 0, 0, 0, 4, 1},
        StageCase{kCleared, 0, 1, 500, 1, 5, 1}, StageCase{kCleared, 1, 2, 500, 2, 6, 1},
        StageCase{kCleared, 2, 3, 500, 1, 7, 2}, StageCase{kCleared, 3, 4, 500, 2, 8, 2},
        StageCase{kCleared, 4, 5, 500, 2, 8, 3}, StageCase{kCleared, 999, 1000, 500, 2, 8, 3}));

class StageTest : public PlayTest {};

// The clock is read once, as the last call, after the random draws that place the items.
TEST_F(StageTest, TheStartTimeIsTheLastThingRead) {
  kit.clock = 4242;
  game.StartStage();
  EXPECT_EQ(game.stageStart, 4242);
  EXPECT_EQ(kit.CallsNamed("MillisecondClock").size(), 1u);
  EXPECT_EQ(kit.calls.back(), "MillisecondClock");
  EXPECT_NE(std::find(kit.calls.begin(), kit.calls.end(), "RandomUpTo 25"), kit.calls.end());
}

TEST_F(StageTest, EnteringPlaySetsUpAStageAtOnce) {
  kit.clock = 31337;
  EnterPlay();
  EXPECT_EQ(game.scene, kScenePlay);
  EXPECT_EQ(game.stageStart, 31337);
  EXPECT_EQ(game.items.size(), 4u);
  EXPECT_EQ(CellsOf(game.walls.tiles), LayoutCells(0));
}

// Each pair of draws gives a cell at 16 times one more than the draw, so a draw of 7 is 128 and a
// draw of 0 is 16. A refused cell discards both numbers and draws a new pair. The old items are
// cleared first, so (32, 32) is taken at first and then refused as a repeat.
TEST_F(StageTest, PlacementRefusesWallsAndEarlierItemsAndDrawsAFreshPair) {
  BuildWallLayout(2);  // the stage's own layout 0 must be the one tested
  game.items = {{0, 32, 32, 1}};
  game.player.state = kFailed;
  kit.randoms = {
      7,  12,  // (128, 208): a wall block of layout 0
      1,  1,   // (32, 32): the last stage's item is gone
      1,  1,   // (32, 32) again: item 0 stands there
      7,  0,   // (128, 16): a wall's x alone is free
      12, 7,   // (208, 128): a wall of layout 1 only; x is drawn first
      4,  4,   // (80, 80): the figure's start cell is allowed
  };
  game.StartStage();

  ASSERT_EQ(game.items.size(), 4u);
  EXPECT_EQ(CellsOf(game.items), (std::vector<Cell>{{32, 32}, {128, 16}, {208, 128}, {80, 80}}));
  for (std::size_t i = 0; i < game.items.size(); ++i) {
    EXPECT_EQ(game.items[i].image, 4 + static_cast<int>(i)) << "item " << i;
    EXPECT_EQ(game.items[i].taken, 0) << "item " << i;
  }
  EXPECT_TRUE(kit.randoms.empty());
  EXPECT_EQ(kit.CallsNamed("RandomUpTo"), std::vector<std::string>(12, "RandomUpTo 25"));
}

// Every seventh start fails and the rest clear, so levels run from 0 to 6. Each item must sit on
// the 16-pixel grid between 16 and 416, off the current walls and alone on its cell.
TEST_F(StageTest, ItemsLandOnDistinctFreeCellsInsideTheRing) {
  std::set<int> columnsUsed;
  for (int stage = 0; stage < 350; ++stage) {
    game.player.state = stage % 7 == 0 ? kFailed : kCleared;
    game.StartStage();
    const std::vector<Cell> walls = CellsOf(WallLayout);
    std::set<Cell> cells;
    for (const Item& item : game.items) {
      ASSERT_TRUE(item.x % 16 == 0 && item.x >= 16 && item.x <= 416) << item.x;
      ASSERT_TRUE(item.y % 16 == 0 && item.y >= 16 && item.y <= 416) << item.y;
      ASSERT_FALSE(std::count(walls.begin(), walls.end(), Cell{item.x, item.y}))
          << "level " << game.scores.level << ": on a wall at " << item.x << ", " << item.y;
      ASSERT_TRUE(cells.insert({item.x, item.y}).second)
          << "level " << game.scores.level << ": shared cell " << item.x << ", " << item.y;
      columnsUsed.insert(item.x);
      columnsUsed.insert(item.y);
    }
  }
  // All 26 grid values, from 16 to 416, must appear across the 350 stages.
  EXPECT_EQ(columnsUsed.size(), 26u);
  const auto draws = kit.CallsNamed("RandomUpTo");
  EXPECT_EQ(std::count(draws.begin(), draws.end(), "RandomUpTo 25"),
            static_cast<long>(draws.size()));
}

}  // namespace
