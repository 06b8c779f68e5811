// The known pixels that every fixture picture holds, so a test can tell what it must decode to.
#pragma once

struct Rgba {
  unsigned char r = 0;
  unsigned char g = 0;
  unsigned char b = 0;
  unsigned char a = 0;
  bool operator==(const Rgba&) const = default;
};

enum class Pattern {
  kGradient,   // every pixel its own colour; red grows with x, green with y
  kGrey,       // the same idea in grey
  kTiles,      // 4 x 4 tiles of one colour each, exact in DXT's 5:6:5 colours; runs for RLE
  kGreySteps,  // three greys, never black, each exact in 2 bits as in 8
  kWhite,      // a picture of 1 bit a pixel when cut out, black on white
};

enum class Alpha {
  kOpaque,
  kCutOut,  // every fourth pixel on a diagonal fully transparent black, the rest opaque
  kGraded,  // alpha in steps of 17 (exact in DXT3's 4 bits), constant over each tile
};

inline constexpr int kTileCount = 8;
inline constexpr int kTileSide = 4;

Rgba PatternPixel(Pattern pattern, Alpha alpha, int x, int y);

// Tiles also work as a colour map: the tile's index, and its opaque colour.
int TileIndex(int x, int y);
Rgba TileColour(int index);
bool IsCutOut(int x, int y);
