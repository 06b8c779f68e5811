/*
 * Writes fixtures as BMP files in several forms. Each public writer picks a BmpForm, and WriteBmp
 * then encodes the rows, either packed and padded or run-length coded. It adds a colour map for 8
 * bits or fewer, then the info header, the palette and the 14-byte file header, whose offsets come
 * from the sizes of the parts after it.
 */
#include "fixture_bytes.h"
#include "fixture_writers.h"

namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kV5HeaderSize = 124;
constexpr std::uint32_t kRgb = 0;
constexpr std::uint32_t kRle8 = 1;
constexpr std::uint32_t kRle4 = 2;
constexpr std::uint32_t kBitFields = 3;
constexpr std::uint32_t kSrgb = 0x73524742;  // 'sRGB', the V5 header's colour space
// In run-length data, a 0 byte followed by 0 ends a line, and followed by 1 ends the bitmap.
constexpr unsigned char kEscape = 0;
constexpr unsigned char kEndOfLine = 0;
constexpr unsigned char kEndOfBitmap = 1;

struct BmpForm {
  std::uint32_t headerSize;
  unsigned bits;
  std::uint32_t compression;
  std::uint32_t masks[4];  // red, green, blue, alpha: bit fields, or what a V5 header holds
};

// A pattern of few colours as a colour map: the tiles' colours and black after them for the
// cut-out pixels, or black and white.
Bytes ColourMap(const PictureFixture& fixture) {
  if (fixture.pattern == Pattern::kWhite) {
    // Black is index 0 and white index 1. The map is stored red, green, blue here; WriteBmp
    // reverses each entry.
    return {0, 0, 0, 255, 255, 255};
  }
  Bytes map;
  for (int i = 0; i < kTileCount; ++i) {
    const Rgba colour = TileColour(i);
    map.insert(map.end(), {colour.r, colour.g, colour.b});
  }
  map.insert(map.end(), {0, 0, 0});
  return map;
}

unsigned char ColourIndex(const PictureFixture& fixture, int x, int y) {
  const bool cutOut = fixture.alpha == Alpha::kCutOut && IsCutOut(x, y);
  if (fixture.pattern == Pattern::kWhite) {
    return cutOut ? 0 : 1;
  }
  // Cut-out pixels use index kTileCount, the black entry that ColourMap appends after the tile
  // colours.
  return static_cast<unsigned char>(cutOut ? kTileCount : TileIndex(x, y));
}

// A byte that is no alpha: it differs from pixel to pixel and is 0 in some, as junk would be.
unsigned char Junk(int x, int y) { return static_cast<unsigned char>((x * 37 + y * 91) & 0xFF); }

// The mask must be non-zero with a run of at most 8 bits. For mask 0x03E0 the shift is 5 and the
// width 5, so a value of 200 keeps 200 >> 3 = 25 and returns 25 << 5 = 800.
std::uint32_t Place(unsigned value, std::uint32_t mask) {
  unsigned shift = 0;
  while (((mask >> shift) & 1) == 0) ++shift;
  unsigned width = 0;
  while (((mask >> (shift + width)) & 1) != 0) ++width;
  return (value >> (8 - width)) << shift;
}

void AppendPixel(const PictureFixture& fixture, const BmpForm& form, int x, int y, Bytes& row) {
  const Rgba pixel = FixturePixel(fixture, x, y);
  // Only 16, 24 and 32 bits reach here, because EncodeRows packs indices itself for 8 bits and
  // fewer. The 16-bit forms carry no alpha.
  switch (form.bits) {
    case 16: {
      const std::uint32_t* m = form.masks;
      AppendLe16(row, Place(pixel.r, m[0]) | Place(pixel.g, m[1]) | Place(pixel.b, m[2]));
      return;
    }
    case 24:
      row.insert(row.end(), {pixel.b, pixel.g, pixel.r});
      return;
    case 32:
      row.insert(row.end(), {pixel.b, pixel.g, pixel.r,
                             form.compression == kBitFields ? pixel.a : Junk(x, y)});
      return;
  }
}

// Rows bottom up, each padded to 4 bytes; indices below 8 bits packed from the high bit.
Bytes EncodeRows(const PictureFixture& fixture, const BmpForm& form) {
  Bytes rows;
  for (int y = fixture.height - 1; y >= 0; --y) {
    Bytes row;
    unsigned bits = 0;
    unsigned filled = 0;
    for (int x = 0; x < fixture.width; ++x) {
      if (form.bits > 8) {
        AppendPixel(fixture, form, x, y, row);
        continue;
      }
      // At 4 bits, indices 3 and then 7 give 0x37 once the byte fills.
      bits = (bits << form.bits) | ColourIndex(fixture, x, y);
      filled += form.bits;
      if (filled == 8) {
        row.push_back(static_cast<unsigned char>(bits));
        bits = filled = 0;
      }
    }
    // Leftover bits move to the high end. A 5-pixel row at 1 bit shifts its 5 bits left by 3.
    if (filled > 0) row.push_back(static_cast<unsigned char>(bits << (8 - filled)));
    // Rows round up to 4 bytes. A 16-pixel row at 24 bits is 48 bytes and stays as it is; at 1 bit
    // it is 2 bytes and grows to 4.
    row.resize((row.size() + 3) / 4 * 4);
    rows.insert(rows.end(), row.begin(), row.end());
  }
  return rows;
}

// Each row as runs of one colour index, bottom row first; a 4-bit run repeats its index in
// both halves of its byte.
Bytes EncodeRunLengthRows(const PictureFixture& fixture, bool fourBits) {
  Bytes rows;
  for (int y = fixture.height - 1; y >= 0; --y) {
    int x = 0;
    while (x < fixture.width) {
      const unsigned char index = ColourIndex(fixture, x, y);
      int run = 1;
      // A run stops at 255 because its count is one byte.
      while (x + run < fixture.width && run < 255 && ColourIndex(fixture, x + run, y) == index) {
        ++run;
      }
      rows.insert(rows.end(), {static_cast<unsigned char>(run),
                               static_cast<unsigned char>(fourBits ? index * 0x11 : index)});
      x += run;
    }
    // Rows are written bottom up, so the top row (y 0) is last and ends the bitmap instead of the
    // line.
    rows.insert(rows.end(), {kEscape, y == 0 ? kEndOfBitmap : kEndOfLine});
  }
  return rows;
}

Bytes InfoHeader(const PictureFixture& fixture, const BmpForm& form, std::size_t dataSize,
                 std::uint32_t colours) {
  Bytes header;
  AppendLe32(header, form.headerSize);
  // The 12-byte core header has a 16-bit width, height, plane count and bit count, and no
  // compression or colour fields.
  if (form.headerSize == kCoreHeaderSize) {
    AppendLe16(header, fixture.width);
    AppendLe16(header, fixture.height);
    AppendLe16(header, 1);  // planes
    AppendLe16(header, form.bits);
    return header;
  }
  AppendLe32(header, fixture.width);
  AppendLe32(header, fixture.height);
  AppendLe16(header, 1);
  AppendLe16(header, form.bits);
  AppendLe32(header, form.compression);
  AppendLe32(header, dataSize);
  AppendLe32(header, 2835);  // 72 dpi across
  AppendLe32(header, 2835);  // and down
  AppendLe32(header, colours);
  AppendLe32(header, 0);
  const bool v5 = form.headerSize == kV5HeaderSize;
  // A V5 header gets all four masks and bit fields get three, written after the 40 bytes. Those
  // three make the written header 52 bytes while its size field still says 40.
  for (int i = 0; i < (v5 ? 4 : form.compression == kBitFields ? 3 : 0); ++i) {
    AppendLe32(header, form.masks[i]);
  }
  if (v5) {
    AppendLe32(header, kSrgb);
    // The rest of the 124 bytes is zero-filled.
    header.resize(kV5HeaderSize);  // end points, gammas, intent and profile unused
  }
  return header;
}

bool WriteBmp(const PictureFixture& fixture, const std::string& path, const BmpForm& form) {
  const bool runLength = form.compression == kRle8 || form.compression == kRle4;
  const Bytes rows = runLength ? EncodeRunLengthRows(fixture, form.compression == kRle4)
                               : EncodeRows(fixture, form);
  // The colour map exists only for 8 bits or fewer. The black-and-white map is 6 bytes, which
  // gives 2 colours.
  const Bytes map = form.bits <= 8 ? ColourMap(fixture) : Bytes{};
  const std::uint32_t colours = static_cast<std::uint32_t>(map.size() / 3);
  const Bytes header = InfoHeader(fixture, form, rows.size(), colours);
  Bytes palette;
  for (std::size_t i = 0; i < map.size(); i += 3) {
    palette.insert(palette.end(), {map[i + 2], map[i + 1], map[i]});
    // A core header's colour map has 3 bytes an entry, and one entry for each index.
    if (form.headerSize != kCoreHeaderSize) palette.push_back(0);
  }
  // The core palette grows to a full 2^bits entries of 3 bytes. At 8 bits that is 768 bytes, and
  // the unused entries are zero.
  if (form.headerSize == kCoreHeaderSize) palette.resize(3u << form.bits);
  // The pixels start after the 14-byte file header, the written header including any masks, and
  // the palette.
  const std::uint32_t dataStart = kFileHeaderSize + header.size() + palette.size();
  Bytes bmp;
  AppendText(bmp, "BM");
  AppendLe32(bmp, dataStart + rows.size());
  AppendLe32(bmp, 0);
  AppendLe32(bmp, dataStart);
  bmp.insert(bmp.end(), header.begin(), header.end());
  bmp.insert(bmp.end(), palette.begin(), palette.end());
  bmp.insert(bmp.end(), rows.begin(), rows.end());
  return WriteBytes(path, bmp);
}

}  // namespace

bool WriteBmpRle8(const PictureFixture& fixture, const std::string& path) {
  return WriteBmp(fixture, path, {kInfoHeaderSize, 8, kRle8, {}});
}

bool WriteBmpRle4(const PictureFixture& fixture, const std::string& path) {
  return WriteBmp(fixture, path, {kInfoHeaderSize, 4, kRle4, {}});
}

bool WriteBmp1(const PictureFixture& fixture, const std::string& path) {
  return WriteBmp(fixture, path, {kInfoHeaderSize, 1, kRgb, {}});
}

bool WriteBmp4(const PictureFixture& fixture, const std::string& path) {
  return WriteBmp(fixture, path, {kInfoHeaderSize, 4, kRgb, {}});
}

bool WriteBmpCore8(const PictureFixture& fixture, const std::string& path) {
  return WriteBmp(fixture, path, {kCoreHeaderSize, 8, kRgb, {}});
}

bool WriteBmp555(const PictureFixture& fixture, const std::string& path) {
  // With plain compression, these masks only guide Place. The header does not write them, so the
  // file relies on the 16-bit default layout of 5 bits per colour.
  return WriteBmp(fixture, path, {kInfoHeaderSize, 16, kRgb, {0x7C00, 0x03E0, 0x001F, 0}});
}

bool WriteBmp565(const PictureFixture& fixture, const std::string& path) {
  return WriteBmp(fixture, path, {kInfoHeaderSize, 16, kBitFields, {0xF800, 0x07E0, 0x001F, 0}});
}

bool WriteBmp32WithoutAlphaMask(const PictureFixture& fixture, const std::string& path) {
  // Plain 32-bit pixels, so each fourth byte is junk from Junk rather than alpha.
  return WriteBmp(fixture, path, {kInfoHeaderSize, 32, kRgb, {}});
}

bool WriteBmp32V5(const PictureFixture& fixture, const std::string& path) {
  return WriteBmp(fixture, path,
                  {kV5HeaderSize, 32, kBitFields, {0xFF0000, 0xFF00, 0xFF, 0xFF000000}});
}
