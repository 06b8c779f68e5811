/*
 * Sets up a stage from the six-row level table, where each row gives a wall layout, an item count
 * and a speed. StartStage builds the layout before PlaceItems, because PlaceItems keeps items off
 * WallLayout's cells. It then restarts the stage clock.
 */
#include "stage.h"

#include <algorithm>
#include <array>

#include "assets.h"
#include "game.h"
#include "platform/kit.h"
#include "walls.h"

namespace {

constexpr std::array<LevelRow, 6> kLevels{{
    {0, 4, 1},
    {1, 5, 1},
    {2, 6, 1},
    {1, 7, 2},
    {2, 8, 2},
    {2, 8, 3},
}};

// Cells 1 to 26 of each axis: inside the ring.
std::int32_t RandomCell() { return (RandomUpTo(25) + 1) * 16; }

template <typename Cells>
bool Holds(const Cells& cells, std::int32_t x, std::int32_t y) {
  return std::any_of(cells.begin(), cells.end(),
                     [&](const auto& c) { return c.x == x && c.y == y; });
}

}  // namespace

LevelRow LevelRowFor(std::int32_t level) {
  // Level 7, or any level below 0, gets the last row.
  return level >= 0 && level < 5 ? kLevels[level] : kLevels[5];
}

void PlaceItems(std::vector<Item>& items, std::int32_t count) {
  items.clear();
  for (std::int32_t i = 0; i < count; ++i) {
    std::int32_t x;
    std::int32_t y;
    do {
      x = RandomCell();
      y = RandomCell();
    } while (Holds(WallLayout, x, y) || Holds(items, x, y));
    items.push_back({kTileFirstItem + i % 4, x, y, 0});
  }
}

void CGame::StartStage() {
  scores.timeLeft = 60;
  // Only a cleared stage advances; otherwise level and score restart from 0.
  if (player.state == kCleared) {
    ++scores.level;
  } else {
    scores.level = 0;
    scores.score = 0;
  }
  const LevelRow row = LevelRowFor(scores.level);
  BuildWallLayout(row.wallLayout);
  player.image = kTileFigure;
  player.speed = row.speed;
  player.x = 80.0;
  player.y = 80.0;
  player.angle = 30;
  player.state = kPlaying;
  PlaceItems(items, row.itemCount);
  walls.Build();
  stageStart = MillisecondClock(0);
}
