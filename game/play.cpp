#include <algorithm>
#include <cmath>

#include "assets.h"
#include "clock.h"
#include "game.h"
#include "hud.h"
#include "platform/kit.h"

namespace {

constexpr std::int32_t kStageSeconds = 60;
constexpr double kRingLow = 14.0;    // the figure's x or y below this touches the left or top ring
constexpr double kRingHigh = 417.0;  // above this, the right or bottom ring
constexpr double kReach = 14.0;      // centres closer than this on both axes touch
constexpr double kCentre = 8.0;      // from a 16 x 16 cell's top-left corner to its centre
constexpr std::int32_t kItemPoints = 10;
constexpr std::int32_t kSecondPoints = 10;

// The figure at (x, y) and a cell, both given by their top-left corners, compared by centres.
bool Touches(double x, double y, std::int32_t cellX, std::int32_t cellY) {
  return std::abs((x + kCentre) - (cellX + kCentre)) < kReach &&
         std::abs((y + kCentre) - (cellY + kCentre)) < kReach;
}

}  // namespace

void CGame::Crash() {
  StartSound(SoundHandles[kSoundCrash], 1, 1);
  player.state = kFailed;
  walls.Crash();
}

// Draws the display column, the walls and the items; the figure's Update then turns and moves
// it while it plays, the frame's only movement, and draws it.
void CGame::UpdateField() {
  DrawHud(scores);
  walls.Draw();
  DrawItems(items);
  player.Update();
}

void CGame::PlayFrame() {
  if (player.state != kPlaying) {
    ChangeScene(kSceneFailed);
  } else if (scores.timeLeft > 0) {
    const std::int32_t elapsed = ClockDifference(MillisecondClock(0), stageStart);
    scores.timeLeft = std::max(kStageSeconds - elapsed / 1000, 0);
  } else {
    scores.timeLeft = 0;
    Crash();
  }

  UpdateField();
  CheckWallHit();
  CheckItemPickup();

  const bool allTaken =
      std::all_of(items.begin(), items.end(), [](const Item& item) { return item.taken == 1; });
  if (allTaken) {
    scores.score += kSecondPoints * scores.timeLeft;
    scores.high = std::max(scores.high, scores.score);
    player.state = kCleared;
    ChangeScene(kSceneCleared);
  }
}

// Every block within reach crashes again: the state read at the start of the test holds.
void CGame::CheckWallHit() {
  const std::int32_t state = player.state;
  const double x = player.x;
  const double y = player.y;
  if (state != kPlaying) return;
  if (x < kRingLow || x > kRingHigh || y < kRingLow || y > kRingHigh) Crash();
  for (const Tile& tile : walls.tiles) {
    if (Touches(x, y, tile.x, tile.y)) Crash();
  }
}

void CGame::CheckItemPickup() {
  if (player.state != kPlaying) return;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].taken == 0 && Touches(player.x, player.y, items[i].x, items[i].y)) {
      TakeItem(items, static_cast<int>(i));
      scores.score += kItemPoints;
      scores.high = std::max(scores.high, scores.score);
    }
  }
}
