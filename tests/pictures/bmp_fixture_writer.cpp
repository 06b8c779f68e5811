#include "fixture_bytes.h"
#include "fixture_writers.h"

namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kRle8 = 1;
constexpr unsigned char kEscape = 0;
constexpr unsigned char kEndOfLine = 0;
constexpr unsigned char kEndOfBitmap = 1;

// Each row as runs of one colour index, bottom row first.
Bytes EncodeRle8Rows(const PictureFixture& fixture) {
  Bytes rows;
  for (int y = fixture.height - 1; y >= 0; --y) {
    int x = 0;
    while (x < fixture.width) {
      const int index = TileIndex(x, y);
      int run = 1;
      while (x + run < fixture.width && run < 255 && TileIndex(x + run, y) == index) {
        ++run;
      }
      rows.insert(rows.end(), {static_cast<unsigned char>(run), static_cast<unsigned char>(index)});
      x += run;
    }
    rows.insert(rows.end(), {kEscape, y == 0 ? kEndOfBitmap : kEndOfLine});
  }
  return rows;
}

}  // namespace

bool WriteBmpRle8(const PictureFixture& fixture, const std::string& path) {
  const Bytes rows = EncodeRle8Rows(fixture);
  const std::uint32_t dataStart = kFileHeaderSize + kInfoHeaderSize + kTileCount * 4;
  Bytes bmp;
  AppendText(bmp, "BM");
  AppendLe32(bmp, dataStart + rows.size());
  AppendLe32(bmp, 0);
  AppendLe32(bmp, dataStart);
  AppendLe32(bmp, kInfoHeaderSize);
  AppendLe32(bmp, fixture.width);
  AppendLe32(bmp, fixture.height);
  AppendLe16(bmp, 1);  // planes
  AppendLe16(bmp, 8);
  AppendLe32(bmp, kRle8);
  AppendLe32(bmp, rows.size());
  AppendLe32(bmp, 2835);  // 72 dpi across
  AppendLe32(bmp, 2835);  // and down
  AppendLe32(bmp, kTileCount);
  AppendLe32(bmp, 0);
  for (int i = 0; i < kTileCount; ++i) {
    const Rgba colour = TileColour(i);
    bmp.insert(bmp.end(), {colour.b, colour.g, colour.r, 0});
  }
  bmp.insert(bmp.end(), rows.begin(), rows.end());
  return WriteBytes(path, bmp);
}
