#include <zlib.h>

#include <algorithm>

#include "fixture_bytes.h"
#include "fixture_writers.h"

namespace {

enum ColourType : unsigned char { kGrey = 0, kRgb = 2, kPalette = 3, kGreyAlpha = 4 };

// The grey value of the grey pattern that the keyed grey fixture makes transparent.
constexpr unsigned char kGreyKey = 16;

void AppendChunk(Bytes& png, const char* type, const Bytes& data) {
  AppendBe32(png, static_cast<std::uint32_t>(data.size()));
  Bytes typed;
  AppendText(typed, type);
  typed.insert(typed.end(), data.begin(), data.end());
  png.insert(png.end(), typed.begin(), typed.end());
  AppendBe32(png, crc32(0, typed.data(), static_cast<uInt>(typed.size())));
}

Bytes Samples(const PictureFixture& fixture, int x, int y, ColourType type) {
  const Rgba pixel = FixturePixel(fixture, x, y);
  switch (type) {
    case kGrey:
      return {pixel.r};
    case kGreyAlpha:
      return {pixel.r, pixel.a};
    case kPalette:
      return {static_cast<unsigned char>(
          IsCutOut(x, y) && fixture.alpha == Alpha::kCutOut ? kTileCount : TileIndex(x, y))};
    case kRgb:
      return {pixel.r, pixel.g, pixel.b};
  }
  return {};
}

// `extra` holds the chunks between IHDR and IDAT (PLTE, tRNS), already framed.
bool WritePng(const PictureFixture& fixture, const std::string& path, ColourType type,
              const Bytes& extra) {
  Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes header;
  AppendBe32(header, fixture.width);
  AppendBe32(header, fixture.height);
  header.insert(header.end(), {8, type, 0, 0, 0});
  AppendChunk(png, "IHDR", header);
  png.insert(png.end(), extra.begin(), extra.end());
  Bytes rows;
  for (int y = 0; y < fixture.height; ++y) {
    rows.push_back(0);  // no filter
    for (int x = 0; x < fixture.width; ++x) {
      const Bytes samples = Samples(fixture, x, y, type);
      rows.insert(rows.end(), samples.begin(), samples.end());
    }
  }
  uLongf packedSize = compressBound(rows.size());
  Bytes packed(packedSize);
  if (compress(packed.data(), &packedSize, rows.data(), rows.size()) != Z_OK) {
    return false;
  }
  packed.resize(packedSize);
  AppendChunk(png, "IDAT", packed);
  AppendChunk(png, "IEND", {});
  return WriteBytes(path, png);
}

}  // namespace

bool WritePngGrey(const PictureFixture& fixture, const std::string& path) {
  return WritePng(fixture, path, kGrey, {});
}

bool WritePngGreyAlpha(const PictureFixture& fixture, const std::string& path) {
  return WritePng(fixture, path, kGreyAlpha, {});
}

bool WritePngGreyKeyed(const PictureFixture& fixture, const std::string& path) {
  Bytes key;
  AppendChunk(key, "tRNS", {0, kGreyKey});
  return WritePng(fixture, path, kGrey, key);
}

// The tiles' colours, and black at the end for the cut-out pixels, which tRNS makes transparent.
bool WritePngPalette(const PictureFixture& fixture, const std::string& path) {
  Bytes colours;
  Bytes alphas;
  for (int i = 0; i < kTileCount; ++i) {
    const Rgba colour = TileColour(i);
    colours.insert(colours.end(), {colour.r, colour.g, colour.b});
    alphas.push_back(255);
  }
  colours.insert(colours.end(), {0, 0, 0});
  alphas.push_back(0);
  Bytes chunks;
  AppendChunk(chunks, "PLTE", colours);
  if (fixture.alpha == Alpha::kCutOut) {
    AppendChunk(chunks, "tRNS", alphas);
  }
  return WritePng(fixture, path, kPalette, chunks);
}

// Black is the colour key: the cut-out pixels are black and no tile is.
bool WritePngRgbKeyed(const PictureFixture& fixture, const std::string& path) {
  Bytes key;
  AppendChunk(key, "tRNS", {0, 0, 0, 0, 0, 0});
  return WritePng(fixture, path, kRgb, key);
}

void PutPngSize(Bytes& png, std::uint32_t width, std::uint32_t height) {
  constexpr std::size_t kHeaderTypeAt = 12;  // after the signature and the chunk's length
  constexpr std::size_t kHeaderDataSize = 13;
  Bytes sized(png.begin() + kHeaderTypeAt, png.begin() + kHeaderTypeAt + 4);
  AppendBe32(sized, width);
  AppendBe32(sized, height);
  sized.insert(sized.end(), png.begin() + kHeaderTypeAt + 12,
               png.begin() + kHeaderTypeAt + 4 + kHeaderDataSize);
  AppendBe32(sized, crc32(0, sized.data(), static_cast<uInt>(sized.size())));
  std::copy(sized.begin(), sized.end(), png.begin() + kHeaderTypeAt);
}
