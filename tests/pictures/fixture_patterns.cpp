/*
 * Gives the expected colour of any fixture pixel. OpaquePixel picks the colour from the pattern,
 * and PatternPixel then either replaces alpha with the graded value or blanks cut-out pixels.
 * TileIndex and TileColour are also used on their own as a colour map.
 */
#include "fixture_patterns.h"

namespace {

// Channels that 5:6:5 keeps exactly: 5-bit values r and b widened as (v << 3) | (v >> 2),
// 6-bit g as (v << 2) | (v >> 4). None is black, which the cut-out pixels are.
constexpr Rgba kTileColours[kTileCount] = {
    {255, 0, 0, 255},   {0, 255, 0, 255},    {0, 0, 255, 255},   {255, 255, 255, 255},
    {132, 65, 33, 255}, {66, 130, 198, 255}, {231, 36, 99, 255}, {16, 223, 173, 255},
};

// Every value is a multiple of 17: 255 is 15 steps, 136 is 8 and 0 is none.
constexpr unsigned char kTileAlphas[kTileCount] = {255, 0, 136, 68, 204, 17, 170, 102};

unsigned char GradedAlpha(Pattern pattern, int x, int y) {
  // Outside tiles, alpha rises 17 a column, reaching 255 at x = 15.
  return pattern == Pattern::kTiles ? kTileAlphas[TileIndex(x, y)] : x * 17;
}

Rgba OpaquePixel(Pattern pattern, int x, int y) {
  switch (pattern) {
    case Pattern::kGradient:
      // For example, (3, 2) gives red 56, green 80 and blue 50.
      return {static_cast<unsigned char>(x * 16 + 8), static_cast<unsigned char>(y * 32 + 16),
              static_cast<unsigned char>((x + y) * 10), 255};
    case Pattern::kGrey: {
      const auto v = static_cast<unsigned char>(x * 10 + y * 12 + 16);
      return {v, v, v, 255};
    }
    case Pattern::kTiles:
      return TileColour(TileIndex(x, y));
    case Pattern::kGreySteps: {
      // Gives 255, 170 or 85, changing every two columns and every row; (2, 1) gives 85.
      const auto v = static_cast<unsigned char>(255 - 85 * ((x / 2 + y) % 3));
      return {v, v, v, 255};
    }
    case Pattern::kWhite:
      return {255, 255, 255, 255};
  }
  return {};
}

}  // namespace

// Tiles are kTileSide pixels square, four to a tile row, wrapped to 8 colours. For example, (5, 4)
// is tile 1 + 4 = 5.
int TileIndex(int x, int y) { return (x / kTileSide + (y / kTileSide) * 4) % kTileCount; }

Rgba TileColour(int index) { return kTileColours[index]; }

bool IsCutOut(int x, int y) { return (x + y) % 4 == 0; }

Rgba PatternPixel(Pattern pattern, Alpha alpha, int x, int y) {
  Rgba pixel = OpaquePixel(pattern, x, y);
  if (alpha == Alpha::kGraded) {
    pixel.a = GradedAlpha(pattern, x, y);
  } else if (alpha == Alpha::kCutOut && IsCutOut(x, y)) {
    // Cut-out pixels become fully transparent black, colour included.
    pixel = {0, 0, 0, 0};
  }
  return pixel;
}
