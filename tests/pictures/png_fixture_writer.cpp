#include <zlib.h>

#include <algorithm>
#include <span>

#include "fixture_bytes.h"
#include "fixture_writers.h"

namespace {

enum ColourType : unsigned char { kGrey = 0, kRgb = 2, kPalette = 3, kGreyAlpha = 4 };

struct PngForm {
  ColourType type;
  int depth = 8;
  bool interlaced = false;
};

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

// The Adam7 passes: where each starts in the picture and how far its pixels lie apart.
struct Pass {
  int x;
  int y;
  int dx;
  int dy;
};
constexpr Pass kAdam7[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                           {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
constexpr Pass kWhole[] = {{0, 0, 1, 1}};

// A sample of 8 bits at `depth`: scaled down (exact for the patterns a low depth is used with),
// or widened to 16 bits.
unsigned AtDepth(unsigned char sample, int depth, ColourType type) {
  if (type == kPalette || depth == 8) {
    return sample;
  }
  return depth == 16 ? sample * 257u : sample >> (8 - depth);
}

// One row of a pass, with its filter byte; samples below 8 bits packed from the high bit.
void AppendRow(const PictureFixture& fixture, const PngForm& form, const Pass& pass, int y,
               Bytes& rows) {
  rows.push_back(0);  // no filter
  unsigned bits = 0;
  int filled = 0;
  for (int x = pass.x; x < fixture.width; x += pass.dx) {
    for (const unsigned char sample : Samples(fixture, x, y, form.type)) {
      const unsigned value = AtDepth(sample, form.depth, form.type);
      if (form.depth == 16) {
        rows.insert(rows.end(),
                    {static_cast<unsigned char>(value >> 8), static_cast<unsigned char>(value)});
        continue;
      }
      bits = (bits << form.depth) | value;
      filled += form.depth;
      if (filled == 8) {
        rows.push_back(static_cast<unsigned char>(bits));
        bits = 0;
        filled = 0;
      }
    }
  }
  if (filled > 0) {
    rows.push_back(static_cast<unsigned char>(bits << (8 - filled)));
  }
}

// `extra` holds the chunks between IHDR and IDAT (PLTE, tRNS), already framed.
bool WritePng(const PictureFixture& fixture, const std::string& path, const PngForm& form,
              const Bytes& extra) {
  Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes header;
  AppendBe32(header, fixture.width);
  AppendBe32(header, fixture.height);
  header.insert(header.end(), {static_cast<unsigned char>(form.depth), form.type, 0, 0,
                               static_cast<unsigned char>(form.interlaced ? 1 : 0)});
  AppendChunk(png, "IHDR", header);
  png.insert(png.end(), extra.begin(), extra.end());
  Bytes rows;
  for (const Pass& pass : form.interlaced ? std::span<const Pass>(kAdam7) : kWhole) {
    if (pass.x >= fixture.width) {
      continue;  // an empty pass has no rows at all
    }
    for (int y = pass.y; y < fixture.height; y += pass.dy) {
      AppendRow(fixture, form, pass, y, rows);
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
  return WritePng(fixture, path, {kGrey}, {});
}

bool WritePngGreyAlpha(const PictureFixture& fixture, const std::string& path) {
  return WritePng(fixture, path, {kGreyAlpha}, {});
}

// Black is the key, at the file's depth: the cut-out pixels are black and no other pixel is.
bool WritePngGreyKeyed(const PictureFixture& fixture, const std::string& path, int depth,
                       bool interlaced) {
  Bytes key;
  AppendChunk(key, "tRNS", {0, 0});
  return WritePng(fixture, path, {kGrey, depth, interlaced}, key);
}

bool WritePngRgb16(const PictureFixture& fixture, const std::string& path) {
  return WritePng(fixture, path, {kRgb, 16}, {});
}

bool WritePngRgbInterlaced(const PictureFixture& fixture, const std::string& path) {
  return WritePng(fixture, path, {kRgb, 8, true}, {});
}

// The tiles' colours, and black at the end for the cut-out pixels, which tRNS makes transparent.
bool WritePngPalette(const PictureFixture& fixture, const std::string& path, int depth) {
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
  return WritePng(fixture, path, {kPalette, depth}, chunks);
}

// Black is the colour key: the cut-out pixels are black and no tile is.
bool WritePngRgbKeyed(const PictureFixture& fixture, const std::string& path, int depth) {
  Bytes key;
  AppendChunk(key, "tRNS", {0, 0, 0, 0, 0, 0});
  return WritePng(fixture, path, {kRgb, depth}, key);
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
