#include "fixture_bytes.h"
#include "fixture_writers.h"

namespace {

enum ImageType : unsigned char { kColourMapped = 1, kTrueColour = 2, kGrey = 3, kRunLength = 8 };

constexpr unsigned char kTopDown = 0x20;
constexpr unsigned char kIgnoredAlphaByte = 0x5A;
constexpr int kMaxPacket = 128;

struct TgaLayout {
  unsigned char type;
  unsigned char depth;
  unsigned char descriptor;
  const char* imageId;
};

Bytes EncodePixel(const PictureFixture& fixture, int x, int y, const TgaLayout& layout) {
  const Rgba pixel = FixturePixel(fixture, x, y);
  switch (layout.type & ~kRunLength) {
    case kColourMapped:
      return {static_cast<unsigned char>(TileIndex(x, y))};
    case kGrey:
      return {pixel.r};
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
  AppendLe16(tga, 0);
  AppendLe16(tga, mapped ? kTileCount : 0);
  tga.push_back(mapped ? 24 : 0);
  AppendLe16(tga, 0);
  AppendLe16(tga, 0);
  AppendLe16(tga, fixture.width);
  AppendLe16(tga, fixture.height);
  tga.insert(tga.end(), {layout.depth, layout.descriptor});
  AppendText(tga, layout.imageId);
  for (int i = 0; mapped && i < kTileCount; ++i) {
    const Rgba colour = TileColour(i);
    tga.insert(tga.end(), {colour.b, colour.g, colour.r});
  }
  for (int row = 0; row < fixture.height; ++row) {
    const int y = (layout.descriptor & kTopDown) != 0 ? row : fixture.height - 1 - row;
    std::vector<Bytes> pixels;
    for (int x = 0; x < fixture.width; ++x) {
      pixels.push_back(EncodePixel(fixture, x, y, layout));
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
  return WriteTga(fixture, path, {kTrueColour | kRunLength, 32, kTopDown | 8, ""});
}

bool WriteTga32WithoutAlphaBits(const PictureFixture& fixture, const std::string& path) {
  return WriteTga(fixture, path, {kTrueColour, 32, kTopDown, ""});
}

bool WriteTgaGrey(const PictureFixture& fixture, const std::string& path) {
  return WriteTga(fixture, path, {kGrey, 8, kTopDown, ""});
}

bool WriteTgaColourMappedRle(const PictureFixture& fixture, const std::string& path) {
  return WriteTga(fixture, path, {kColourMapped | kRunLength, 8, 0, ""});
}
