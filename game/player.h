// The moving figure: it runs on by itself along its heading and turns while the turn key is held.
#pragma once

#include <cstdint>

enum StageState : std::int32_t { kPlaying = 0, kFailed = 1, kCleared = 2 };

class CPlayer {
 public:
  // While playing: turns while the turn key is held, then moves. Always draws the figure.
  void Update();

  std::int32_t image = 3;  // TileImages entry
  double x = 80.0;         // top-left corner of the 16 x 16 picture
  double y = 80.0;
  std::int32_t angle = 30;  // heading in turn steps, clockwise from straight up
  std::int32_t speed = 1;   // pixels per frame
  std::int32_t state = kPlaying;
};
