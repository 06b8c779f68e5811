/*
 * Tests for the wall layouts and CWalls. BuildWallLayout replaces the shared WallLayout list with
 * a numbered layout. CWalls::Build copies that list into its tiles with the normal look (image 1).
 * Crash switches the ring and every block to image 2 in place, and Draw emits the ring and then
 * the blocks. The tests also check that Setup leaves layout 0 in WallLayout but builds no blocks.
 */
#include "walls.h"

#include <gtest/gtest.h>

#include <vector>

#include "game_fixture.h"
#include "play_support.h"

namespace {

// The cases for 3, -1 and 1000 all expect layout 0, so any number outside 0 to 2 is expected to
// give layout 0.
struct LayoutCase {
  int number;
  int builds;  // the layout whose positions result
};

class BuildWallLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(BuildWallLayoutTest, ReplacesThePositionsWithTheLayoutInOrder) {
  // Two stale positions go in first, so a BuildWallLayout that appended instead of replacing would
  // fail the comparison.
  WallLayout = {{16, 16}, {432, 432}};
  BuildWallLayout(GetParam().number);
  EXPECT_EQ(CellsOf(WallLayout), LayoutCells(GetParam().builds));
}

INSTANTIATE_TEST_SUITE_P(Numbers, BuildWallLayoutTest,
                         ::testing::Values(LayoutCase{0, 0}, LayoutCase{1, 1}, LayoutCase{2, 2},
                                           LayoutCase{3, 0}, LayoutCase{-1, 0},
                                           LayoutCase{1000, 0}));

TEST(BuildWallLayout, RebuildingKeepsOnlyTheLastLayout) {
  BuildWallLayout(2);
  BuildWallLayout(0);
  EXPECT_EQ(CellsOf(WallLayout), LayoutCells(0));
  BuildWallLayout(1);
  BuildWallLayout(1);
  EXPECT_EQ(CellsOf(WallLayout), LayoutCells(1));
}

class WallsTest : public GameTest {
 protected:
  // The ring's 112 draws, row and column cells in turn, then one draw per block.
  static Draws ExpectedDraws(int tile, const std::vector<Cell>& blocks) {
    Draws draws;
    // The offsets run from 0 to 432 in steps of 16, which is 28 offsets with four draws each. At
    // offset 0 the first and third pushes both draw (0, 0), so each corner is drawn twice.
    for (int offset = 0; offset < 448; offset += 16) {
      draws.push_back(TileDraw(offset, 0, tile));
      draws.push_back(TileDraw(offset, 432, tile));
      draws.push_back(TileDraw(0, offset, tile));
      draws.push_back(TileDraw(432, offset, tile));
    }
    for (const auto& [x, y] : blocks) draws.push_back(TileDraw(x, y, tile));
    return draws;
  }

  CWalls walls;
};

TEST_F(WallsTest, BuildMirrorsTheLayoutWithTheNormalLookAfterACrash) {
  for (int layout = 0; layout <= 2; ++layout) {
    // The walls are first built from layout 2 and crashed, so Build must reset both the look and
    // the tile list rather than only add to them.
    BuildWallLayout(2);
    walls.Build();
    walls.Crash();
    BuildWallLayout(layout);
    walls.Build();
    EXPECT_EQ(CellsOf(walls.tiles), LayoutCells(layout)) << "layout " << layout;
    for (const Tile& tile : walls.tiles) EXPECT_EQ(tile.image, 1) << "layout " << layout;
    EXPECT_EQ(walls.borderImage, 1) << "layout " << layout;
  }
}

TEST_F(WallsTest, BuildFromAnEmptyLayoutLeavesTheRingAlone) {
  BuildWallLayout(1);
  walls.Build();
  walls.Crash();
  WallLayout.clear();
  // The ring had the crashed look, yet Build is still expected to put it back to image 1 with no
  // positions to copy.
  walls.Build();
  EXPECT_TRUE(walls.tiles.empty());
  EXPECT_EQ(walls.borderImage, 1);
}

TEST_F(WallsTest, CrashGivesTheRingAndEveryBlockTheCrashedLookInPlace) {
  BuildWallLayout(2);
  walls.Build();
  walls.Crash();
  // A second Crash must change nothing, so crashing is expected to set the look rather than step
  // it.
  walls.Crash();
  EXPECT_EQ(CellsOf(walls.tiles), LayoutCells(2));
  for (const Tile& tile : walls.tiles) EXPECT_EQ(tile.image, 2);
  EXPECT_EQ(walls.borderImage, 2);
}

TEST_F(WallsTest, CrashWithoutBlocksChangesOnlyTheRing) {
  walls.Crash();
  EXPECT_TRUE(walls.tiles.empty());
  EXPECT_EQ(walls.borderImage, 2);
}

TEST_F(WallsTest, DrawsTheRingWithCornersTwiceThenTheBlocks) {
  LoadGame();
  const struct {
    std::vector<Cell> layout;
    bool crashed;
    int tile;
  } cases[] = {
      {LayoutCells(0), false, 1},
      {LayoutCells(0), true, 2},
      {{}, false, 1},
  };
  for (const auto& c : cases) {
    WallLayout.clear();
    for (const auto& [x, y] : c.layout) WallLayout.push_back({x, y});
    walls.Build();
    if (c.crashed) walls.Crash();
    walls.Draw();
    EXPECT_EQ(kit.current.draws, ExpectedDraws(c.tile, c.layout))
        << c.layout.size() << " blocks, crashed " << c.crashed;
    // Presenting moves the draws into frames, so the next case compares against an empty current
    // frame.
    PresentBackBuffer();
  }
}

TEST_F(WallsTest, SetupBuildsLayoutZeroButNoBlocks) {
  BuildWallLayout(2);
  game.Setup();
  EXPECT_EQ(CellsOf(WallLayout), LayoutCells(0));
  EXPECT_TRUE(game.walls.tiles.empty());
}

}  // namespace
