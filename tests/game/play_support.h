// Shared pieces of the rules tests: the pictures a frame is expected to hold, the wall layouts
// as cells, and a loaded game whose frames a test steps one at a time.
#pragma once

#include <algorithm>
#include <iterator>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "assets.h"
#include "game_fixture.h"
#include "platform/kit.h"
#include "walls.h"

namespace recording {

inline void PrintTo(const Draw& draw, std::ostream* out) {
  *out << "(" << draw.x << ", " << draw.y << ", handle " << draw.image << ", flag "
       << draw.transparent << ")";
}

}  // namespace recording

using Cell = std::pair<int, int>;
using Draws = std::vector<recording::Draw>;

constexpr int kPickUpSound = 1000;  // the recording kit's handle of the first sound file
constexpr int kCrashSound = 1001;

inline recording::Draw TileDraw(int x, int y, int tile) { return DrawOf(x, y, TileImages[tile]); }

inline recording::Draw LabelDraw(int x, int y, int label) {
  return DrawOf(x, y, LabelImages[label]);
}

// The cells of anything with an x and a y, in list order.
template <typename Places>
std::vector<Cell> CellsOf(const Places& places) {
  std::vector<Cell> cells;
  for (const auto& place : places) cells.emplace_back(place.x, place.y);
  return cells;
}

// The wall positions of a layout, in their order.
inline std::vector<Cell> LayoutCells(int layout) {
  const std::vector<Cell> all = {
      {128, 208}, {128, 224}, {304, 208}, {304, 224}, {208, 128}, {224, 128},
      {208, 304}, {224, 304}, {128, 192}, {128, 240}, {304, 192}, {304, 240},
      {192, 128}, {240, 128}, {192, 304}, {240, 304},
  };
  const int size = layout == 2 ? 16 : layout == 1 ? 8 : 4;
  return {all.begin(), all.begin() + size};
}

// The draws of a number shown as `digits`, its units digit at x 545.
inline Draws NumberDraws(int y, const std::string& digits) {
  Draws draws;
  int x = 545 - 21 * (static_cast<int>(digits.size()) - 1);
  for (const char digit : digits) {
    draws.push_back(DrawOf(x, y, DigitImages[digit - '0']));
    x += 21;
  }
  return draws;
}

// The digit pictures drawn in row y, in draw order.
inline Draws DigitDrawsInRow(const Draws& draws, int y) {
  Draws row;
  std::copy_if(draws.begin(), draws.end(), std::back_inserter(row), [y](const auto& draw) {
    return draw.y == y && std::count(std::begin(DigitImages), std::end(DigitImages), draw.image);
  });
  return row;
}

// The digits drawn in row y, as text.
inline std::string NumberShown(const Draws& draws, int y) {
  std::string shown;
  for (const auto& draw : DigitDrawsInRow(draws, y)) {
    shown += static_cast<char>(
        '0' + (std::find(std::begin(DigitImages), std::end(DigitImages), draw.image) -
               std::begin(DigitImages)));
  }
  return shown;
}

inline bool Drew(const Draws& draws, const recording::Draw& draw) {
  return std::find(draws.begin(), draws.end(), draw) != draws.end();
}

// Draws of one picture, wherever it was drawn.
inline int CountOf(const Draws& draws, int handle) {
  return static_cast<int>(std::count_if(
      draws.begin(), draws.end(), [handle](const auto& draw) { return draw.image == handle; }));
}

// A loaded game, wall layout 0 built as at start-up, in the title scene.
class PlayTest : public GameTest {
 protected:
  void SetUp() override {
    LoadGame();
    game.Setup();
  }

  // Enters the play scene from the title, which sets up a stage at once.
  void EnterPlay() {
    game.ChangeScene(kSceneTitle);
    game.ChangeScene(kScenePlay);
  }

  // One pass of the frame loop: the current scene's frame, then the present.
  recording::Frame Step() {
    switch (game.scene) {
      case kSceneTitle:
        game.TitleFrame();
        break;
      case kScenePlay:
        game.PlayFrame();
        break;
      case kSceneCleared:
        game.ClearFrame();
        break;
      case kSceneFailed:
        game.FailFrame();
        break;
    }
    PresentBackBuffer();
    return kit.frames.back();
  }

  void PutFigure(double x, double y) {
    game.player.x = x;
    game.player.y = y;
  }

  // Replaces the stage's items with untaken ones on these cells.
  void PutItems(const std::vector<Cell>& cells) {
    game.items.clear();
    for (const auto& [x, y] : cells) {
      game.items.push_back({4 + static_cast<int>(game.items.size()) % 4, x, y, 0});
    }
  }

  // Enters play at this clock reading, the items on cells that the figure does not come near.
  void EnterPlayAt(unsigned clock) {
    kit.clock = clock;
    EnterPlay();
    PutItems({{400, 32}, {400, 48}, {400, 64}, {400, 400}});
  }

  // Leaves one item untaken, within the reach of a figure at (200, 199) that moves down.
  void LeaveOneItemInReach() {
    for (Item& item : game.items) item = {0, item.x, item.y, 1};
    game.items.back() = {7, 208, 208, 0};
    PutFigure(200, 199);
  }

  // Where a figure at (200, 416.5) that moves down hits the bottom of the ring.
  void HeadForTheRing() { PutFigure(200, 416.5); }
};
