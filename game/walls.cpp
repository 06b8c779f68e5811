/*
 * Keeps the wall layout and draws the field's border. BuildWallLayout copies a prefix of one
 * position table into the shared WallLayout, and CWalls::Build turns that into tiles. Crash swaps
 * the ring and the blocks to the crashed picture, and Draw puts the ring round the 448-pixel field
 * and the blocks on it.
 */
#include "walls.h"

#include <array>

#include "assets.h"
#include "game.h"
#include "platform/kit.h"

std::vector<Point> WallLayout;

namespace {

constexpr int kCell = 16;
constexpr int kField = 448;
constexpr int kFarEdge = kField - kCell;

// Each layout adds its bars to the one before: 4 blocks, then 8, then 16.
constexpr std::array<Point, 16> kLayoutPositions{{
    {128, 208},
    {128, 224},
    {304, 208},
    {304, 224},  // layout 0: two upright bars
    {208, 128},
    {224, 128},
    {208, 304},
    {224, 304},  // layout 1: and two lying bars
    {128, 192},
    {128, 240},
    {304, 192},
    {304, 240},  // layout 2: every bar lengthened
    {192, 128},
    {240, 128},
    {192, 304},
    {240, 304},  //           at both ends
}};
constexpr std::array<std::size_t, 3> kLayoutSizes{4, 8, 16};

}  // namespace

void BuildWallLayout(std::int32_t layout) {
  if (layout < 0 || layout > 2) layout = 0;
  // Layout 1 takes the first 8 positions, so it still holds layout 0's four blocks.
  WallLayout.assign(kLayoutPositions.begin(), kLayoutPositions.begin() + kLayoutSizes[layout]);
}

void CWalls::Build() {
  tiles.clear();
  for (const Point& p : WallLayout) tiles.push_back({kTileWall, p.x, p.y});
  borderImage = kTileWall;
}

void CWalls::Crash() {
  borderImage = kTileWallCrashed;
  for (Tile& tile : tiles) tile.image = kTileWallCrashed;
}

void CWalls::Draw() const {
  const int ring = TileImages[borderImage];
  // Offsets 0 to 432 in steps of 16 give 28 cells per side, and each corner cell is drawn twice.
  for (int offset = 0; offset < kField; offset += kCell) {
    DrawImageAt(offset, 0, ring, 1);
    DrawImageAt(offset, kFarEdge, ring, 1);
    DrawImageAt(0, offset, ring, 1);
    DrawImageAt(kFarEdge, offset, ring, 1);
  }
  for (const Tile& tile : tiles) DrawImageAt(tile.x, tile.y, TileImages[tile.image], 1);
}

void CGame::Setup() { BuildWallLayout(0); }
