/*
 * Checks the item helpers on a three-item list whose fields run image, x, y, taken. DrawItems
 * draws each item's own image at its cell in list order. TakeItem plays the pick-up sound and sets
 * only that item's image to 0 and taken to 1, and it does so even when the item was already taken.
 */
#include "items.h"

#include <gtest/gtest.h>

#include <vector>

#include "game_fixture.h"
#include "play_support.h"

namespace {

class ItemsTest : public GameTest {
 protected:
  void SetUp() override { LoadGame(); }

  // The middle item is already taken with image 0, so it draws as tile 0; the outer two are
  // untaken.
  std::vector<Item> items = {{4, 16, 16, 0}, {0, 32, 400, 1}, {6, 416, 416, 0}};
};

TEST_F(ItemsTest, DrawsEveryItemInListOrderTakenOnesAsTaken) {
  DrawItems(items);
  EXPECT_EQ(kit.current.draws,
            (Draws{TileDraw(16, 16, 4), TileDraw(32, 400, 0), TileDraw(416, 416, 6)}));
}

TEST_F(ItemsTest, AnEmptyListDrawsNothing) {
  DrawItems({});
  EXPECT_TRUE(kit.current.draws.empty());
}

TEST_F(ItemsTest, TakingPlaysThePickUpSoundAndMarksOnlyThatItem) {
  TakeItem(items, 2);
  EXPECT_EQ(kit.CallsNamed("StartSound"), std::vector<std::string>{"StartSound 1000 1 1"});
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(CellsOf(items), (std::vector<Cell>{{16, 16}, {32, 400}, {416, 416}}));
  EXPECT_EQ(items[2].image, 0);
  EXPECT_EQ(items[2].taken, 1);
  EXPECT_EQ(items[0].image, 4);
  EXPECT_EQ(items[0].taken, 0);
}

TEST_F(ItemsTest, TakingATakenItemPlaysTheSoundAgainAndChangesNothing) {
  TakeItem(items, 1);
  EXPECT_EQ(kit.current.sounds, std::vector<int>{kPickUpSound});
  EXPECT_EQ(items[1].image, 0);
  EXPECT_EQ(items[1].taken, 1);
  EXPECT_EQ(items[0].taken, 0);
  EXPECT_EQ(items[2].taken, 0);
}

}  // namespace
