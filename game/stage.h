// Setting up a stage by level: its walls, its items on random free cells and the figure's start.
#pragma once

#include <cstdint>
#include <vector>

#include "items.h"

struct LevelRow {
  std::int32_t wallLayout;
  std::int32_t itemCount;
  std::int32_t speed;
};

// The row of the level table; every level from 5 on plays like level 5.
LevelRow LevelRowFor(std::int32_t level);

// Replaces the list with `count` items on random cells free of walls and of each other.
void PlaceItems(std::vector<Item>& items, std::int32_t count);
