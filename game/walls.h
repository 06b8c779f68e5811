// The border ring and the wall blocks of the 448 x 448 playing field, on its 16-pixel grid.
#pragma once

#include <cstdint>
#include <vector>

// A wall-layout position: the top-left corner of its cell.
struct Point {
  std::int32_t x;
  std::int32_t y;
};

// A wall block of the current stage.
struct Tile {
  std::int32_t image;  // TileImages entry: normal or crashed wall
  std::int32_t x;
  std::int32_t y;
};

class CWalls {
 public:
  // Makes the blocks from WallLayout and gives the ring and every block the normal look.
  void Build();
  // Gives the ring and every block the crashed look.
  void Crash();
  // Draws the ring, then the blocks.
  void Draw() const;

  std::vector<Tile> tiles;
  std::int32_t borderImage = 1;
};

// The positions of the most recently built layout.
extern std::vector<Point> WallLayout;

// Refills WallLayout with layout 0, 1 or 2; any other number builds layout 0.
void BuildWallLayout(std::int32_t layout);
