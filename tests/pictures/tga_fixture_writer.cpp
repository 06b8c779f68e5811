/*
 * Writes the TGA fixtures byte by byte, so that each can exercise one header option: a colour map,
 * grey, 16-bit colour, run-length packets, an image id, top-down or right-to-left order, or alpha
 * bits. Each public writer only picks a TgaLayout. WriteTga lays out the 18-byte header, the id
 * and the colour map, then walks the rows in the order the descriptor sets. For each pixel it asks
 * EncodePixel for the bytes and either copies them or passes the row to AppendRunLengthRow. Pixels
 * come from FixturePixel and map entries from TileColour, so a decoded file can be compared with
 * the catalogue's pattern.
 */
#include "fixture_bytes.h"
#include "fixture_writers.h"

namespace {

// kRunLength is a bit added to a base type, so 9 is run-length colour-mapped and 11 is run-length
// grey. The code masks it off with ~kRunLength to find the base type.
enum ImageType : unsigned char { kColourMapped = 1, kTrueColour = 2, kGrey = 3, kRunLength = 8 };

// These are descriptor bits. Without kTopDown the first row in the file is the bottom one, and
// kRightToLeft reverses each row. The descriptor's low four bits give the alpha bits a pixel has.
constexpr unsigned char kTopDown = 0x20;
constexpr unsigned char kRightToLeft = 0x10;
// Written as the fourth byte of a 32-bit pixel when the descriptor gives no alpha bits. It is not
// 255, so a decoder that took it for alpha would not decode the pixel opaque.
constexpr unsigned char kIgnoredAlphaByte = 0x5A;
// A packet header keeps the count minus 1 in its low 7 bits, so one packet holds at most 128
// pixels: a run of 128 gives 0x80 | 127 = 0xFF.
constexpr int kMaxPacket = 128;

// mapFirst and mapBits matter only for colour-mapped types. imageId must point to a string, since
// its length goes into the header's first byte.
struct TgaLayout {
  unsigned char type;
  unsigned char depth;
  unsigned char descriptor;
  const char* imageId;
  unsigned mapFirst = 0;  // the index of the colour map's first entry
  unsigned char mapBits = 24;
};

// Keeps the top 5 bits of a channel: 255 gives 31 and 128 gives 16.
unsigned Bits5(unsigned char value) { return value >> 3; }

// 5 bits a channel, red highest, in two bytes little-endian.
Bytes Pixel555(const Rgba& pixel) {
  const unsigned value = (Bits5(pixel.r) << 10) | (Bits5(pixel.g) << 5) | Bits5(pixel.b);
  return {static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8)};
}

Bytes EncodePixel(const PictureFixture& fixture, int x, int y, const TgaLayout& layout) {
  const Rgba pixel = FixturePixel(fixture, x, y);
  // A colour-mapped pixel is its tile's index shifted by mapFirst. A grey pixel takes its red
  // channel as the grey, followed by alpha at 16 bits. True colour is stored blue first.
  switch (layout.type & ~kRunLength) {
    case kColourMapped:
      return {static_cast<unsigned char>(TileIndex(x, y) + layout.mapFirst)};
    case kGrey:
      return layout.depth == 16 ? Bytes{pixel.r, pixel.a} : Bytes{pixel.r};
  }
  if (layout.depth == 16) {
    return Pixel555(pixel);
  }
  if (layout.depth == 24) {
    return {pixel.b, pixel.g, pixel.r};
  }
  return {pixel.b, pixel.g, pixel.r, (layout.descriptor & 0x0F) != 0 ? pixel.a : kIgnoredAlphaByte};
}

// Runs of equal pixels become run packets, everything else raw packets, never across a row.
void AppendRunLengthRow(Bytes& tga, const std::vector<Bytes>& row) {
  std::size_t at = 0;
  while (at < row.size()) {
    std::size_t run = 1;
    while (at + run < row.size() && run < kMaxPacket && row[at + run] == row[at]) {
      ++run;
    }
    if (run > 1) {
      tga.push_back(0x80 | (run - 1));
      tga.insert(tga.end(), row[at].begin(), row[at].end());
      at += run;
      continue;
    }
    std::size_t raw = 1;
    // A raw packet stops before two equal pixels so they can start a run: the row A A A B C C
    // becomes 0x82 A, 0x00 B, 0x81 C. The last pixel of a row has no neighbour to compare, so it
    // joins the raw packet, and A B gives 0x01 A B.
    while (at + raw < row.size() && raw < kMaxPacket &&
           (at + raw + 1 == row.size() || row[at + raw] != row[at + raw + 1])) {
      ++raw;
    }
    tga.push_back(raw - 1);
    for (std::size_t i = 0; i < raw; ++i) {
      tga.insert(tga.end(), row[at + i].begin(), row[at + i].end());
    }
    at += raw;
  }
}

bool WriteTga(const PictureFixture& fixture, const std::string& path, const TgaLayout& layout) {
  const bool mapped = (layout.type & ~kRunLength) == kColourMapped;
  const std::size_t idLength = std::string(layout.imageId).size();
  Bytes tga = {static_cast<unsigned char>(idLength), static_cast<unsigned char>(mapped),
               layout.type};
  // The colour map always has kTileCount entries starting at index mapFirst. Its entries are
  // 16-bit 5-5-5 or 24-bit blue-first, as mapBits says.
  AppendLe16(tga, mapped ? layout.mapFirst : 0);
  AppendLe16(tga, mapped ? kTileCount : 0);
  tga.push_back(mapped ? layout.mapBits : 0);
  AppendLe16(tga, 0);
  AppendLe16(tga, 0);
  AppendLe16(tga, fixture.width);
  AppendLe16(tga, fixture.height);
  tga.insert(tga.end(), {layout.depth, layout.descriptor});
  AppendText(tga, layout.imageId);
  for (int i = 0; mapped && i < kTileCount; ++i) {
    const Rgba colour = TileColour(i);
    const Bytes entry =
        layout.mapBits == 16 ? Pixel555(colour) : Bytes{colour.b, colour.g, colour.r};
    tga.insert(tga.end(), entry.begin(), entry.end());
  }
  for (int row = 0; row < fixture.height; ++row) {
    // A bottom-up file starts with the last row: with 8 rows, file row 0 holds y = 7.
    const int y = (layout.descriptor & kTopDown) != 0 ? row : fixture.height - 1 - row;
    std::vector<Bytes> pixels;
    for (int column = 0; column < fixture.width; ++column) {
      // Right to left, the first pixel of a file row is x = width - 1, which is 15 for the 16-wide
      // fixtures.
      const bool leftward = (layout.descriptor & kRightToLeft) != 0;
      pixels.push_back(
          EncodePixel(fixture, leftward ? fixture.width - 1 - column : column, y, layout));
    }
    if ((layout.type & kRunLength) != 0) {
      AppendRunLengthRow(tga, pixels);
    } else {
      for (const Bytes& pixel : pixels) {
        tga.insert(tga.end(), pixel.begin(), pixel.end());
      }
    }
  }
  return WriteBytes(path, tga);
}

}  // namespace

bool WriteTga24BottomUp(const PictureFixture& fixture, const std::string& path) {
  return WriteTga(fixture, path, {kTrueColour, 24, 0, "TANO"});
}

bool WriteTga32Rle(const PictureFixture& fixture, const std::string& path) {
  // 0x20 | 8 means top-down with 8 alpha bits, so each pixel's fourth byte is its alpha.
  return WriteTga(fixture, path, {kTrueColour | kRunLength, 32, kTopDown | 8, ""});
}

bool WriteTga32WithoutAlphaBits(const PictureFixture& fixture, const std::string& path) {
  // The descriptor gives no alpha bits, so each pixel's fourth byte is kIgnoredAlphaByte.
  return WriteTga(fixture, path, {kTrueColour, 32, kTopDown, ""});
}

bool WriteTgaGrey(const PictureFixture& fixture, const std::string& path) {
  return WriteTga(fixture, path, {kGrey, 8, kTopDown, ""});
}

bool WriteTgaColourMappedRle(const PictureFixture& fixture, const std::string& path) {
  return WriteTga(fixture, path, {kColourMapped | kRunLength, 8, 0, ""});
}

bool WriteTgaColourMapFrom5(const PictureFixture& fixture, const std::string& path) {
  // Indices start at 5, so each pixel byte is its tile index plus 5 and a reader must subtract the
  // map's first index.
  return WriteTga(fixture, path, {kColourMapped, 8, kTopDown, "", 5});
}

bool WriteTgaColourMap16(const PictureFixture& fixture, const std::string& path) {
  return WriteTga(fixture, path, {kColourMapped, 8, 0, "", 0, 16});
}

bool WriteTga16(const PictureFixture& fixture, const std::string& path) {
  return WriteTga(fixture, path, {kTrueColour, 16, kTopDown, ""});
}

bool WriteTgaRightToLeft(const PictureFixture& fixture, const std::string& path) {
  return WriteTga(fixture, path, {kTrueColour, 24, kRightToLeft, ""});
}

bool WriteTgaGreyAlpha(const PictureFixture& fixture, const std::string& path) {
  // Grey with one alpha byte per pixel, declared by the 8 alpha bits.
  return WriteTga(fixture, path, {kGrey, 16, kTopDown | 8, ""});
}

bool WriteTgaGreyAlphaRle(const PictureFixture& fixture, const std::string& path) {
  // The same grey-and-alpha layout, but bottom-up and in run-length packets.
  return WriteTga(fixture, path, {kGrey | kRunLength, 16, 8, ""});
}
