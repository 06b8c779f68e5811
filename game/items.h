// The items on the field, which the figure takes by touching them.
#pragma once

#include <cstdint>
#include <vector>

struct Item {
  std::int32_t image;  // TileImages entry: an item picture until taken, then the taken picture
  std::int32_t x;      // top-left corner, on the 16-pixel grid
  std::int32_t y;
  std::int32_t taken;  // 0, or 1 once taken
};

// Draws every item in list order, taken ones too.
void DrawItems(const std::vector<Item>& items);
// Plays the pick-up sound and marks the item at `index` as taken.
void TakeItem(std::vector<Item>& items, int index);
