/*
 * Writes fixtures as DDS files. DdsHeader builds the 128-byte header (the magic plus a 124-byte
 * body) from a pixel format. WritePlainDds then packs each pixel into little-endian values by the
 * format's masks. WriteBlockDds instead hands RGBA pixels to squish for DXT block compression.
 */
#include <squish.h>

#include <algorithm>
#include <bit>

#include "fixture_bytes.h"
#include "fixture_writers.h"

namespace {

constexpr std::uint32_t kAlphaPixels = 0x1;
constexpr std::uint32_t kFourCc = 0x4;
constexpr std::uint32_t kRgb = 0x40;
constexpr std::uint32_t kCapsHeightWidthPixelFormat = 0x1007;
constexpr std::uint32_t kTexture = 0x1000;
constexpr unsigned char kUnusedByte = 0x5A;

struct PixelFormat {
  std::uint32_t flags;
  const char* fourCc;
  std::uint32_t bitCount;
  std::uint32_t masks[4];  // red, green, blue, alpha
};

Bytes DdsHeader(const PictureFixture& fixture, const PixelFormat& format) {
  Bytes dds;
  AppendText(dds, "DDS ");
  AppendLe32(dds, 124);
  AppendLe32(dds, kCapsHeightWidthPixelFormat);
  AppendLe32(dds, fixture.height);
  AppendLe32(dds, fixture.width);
  AppendLe32(dds, 0);  // pitch or linear size, which readers work out for themselves
  AppendLe32(dds, 0);  // depth
  AppendLe32(dds, 1);  // mipmap levels
  // Eleven zeroed reserved 32-bit fields.
  dds.resize(dds.size() + 11 * 4);
  // The pixel format's own size, followed by its flags.
  AppendLe32(dds, 32);
  AppendLe32(dds, format.flags);
  dds.resize(dds.size() + 4);
  if (format.fourCc != nullptr) {
    // Four bytes are zeroed first, then filled with the four-character code, so a format without a
    // code leaves them zero.
    std::copy(format.fourCc, format.fourCc + 4, dds.end() - 4);
  }
  AppendLe32(dds, format.bitCount);
  for (std::uint32_t mask : format.masks) {
    AppendLe32(dds, mask);
  }
  AppendLe32(dds, kTexture);
  // The other caps and the reserved field, all zero.
  dds.resize(dds.size() + 4 * 4);
  return dds;
}

std::uint32_t Place(unsigned char value, std::uint32_t mask) {
  // The value shifts to the mask's lowest set bit, so each mask is taken to be a whole byte. For
  // 0xFF0000 the shift is 16.
  return std::uint32_t{value} << std::countr_zero(mask);
}

// Alpha goes in only when the header says the pixels have it; `unusedMask` marks a byte that is
// filled with something other than alpha, which the decoder must ignore.
bool WritePlainDds(const PictureFixture& fixture, const std::string& path, PixelFormat format,
                   std::uint32_t unusedMask) {
  Bytes dds = DdsHeader(fixture, format);
  const auto [red, green, blue, alpha] = format.masks;
  for (int y = 0; y < fixture.height; ++y) {
    for (int x = 0; x < fixture.width; ++x) {
      const Rgba pixel = FixturePixel(fixture, x, y);
      std::uint32_t value = Place(pixel.r, red) | Place(pixel.g, green) | Place(pixel.b, blue);
      // Alpha goes in only when the alpha flag is set. The WithoutAlphaFlag writer therefore puts
      // 0x5A in the top byte instead of the alpha.
      value |= (format.flags & kAlphaPixels) != 0 ? Place(pixel.a, alpha) : 0;
      value |= unusedMask != 0 ? Place(kUnusedByte, unusedMask) : 0;
      // The value is written low byte first, bitCount / 8 bytes of it. At 24 bits the top byte is
      // dropped.
      for (std::uint32_t i = 0; i < format.bitCount / 8; ++i) {
        dds.push_back((value >> (8 * i)) & 0xFF);
      }
    }
  }
  return WriteBytes(path, dds);
}

bool WriteBlockDds(const PictureFixture& fixture, const std::string& path, const char* fourCc,
                   int squishFlags) {
  // Block formats carry only the four-character code, with no bit count or masks.
  Bytes dds = DdsHeader(fixture, {kFourCc, fourCc, 0, {0, 0, 0, 0}});
  Bytes rgba;
  for (int y = 0; y < fixture.height; ++y) {
    for (int x = 0; x < fixture.width; ++x) {
      const Rgba pixel = FixturePixel(fixture, x, y);
      rgba.insert(rgba.end(), {pixel.r, pixel.g, pixel.b, pixel.a});
    }
  }
  const std::size_t start = dds.size();
  // The space comes from squish for the given size and flags, and the compressed blocks are
  // written straight after the header.
  dds.resize(start + squish::GetStorageRequirements(fixture.width, fixture.height, squishFlags));
  squish::CompressImage(rgba.data(), fixture.width, fixture.height, dds.data() + start,
                        squishFlags);
  return WriteBytes(path, dds);
}

}  // namespace

bool WriteDdsRgb24(const PictureFixture& fixture, const std::string& path) {
  return WritePlainDds(fixture, path, {kRgb, nullptr, 24, {0xFF0000, 0xFF00, 0xFF, 0}}, 0);
}

bool WriteDdsArgb32(const PictureFixture& fixture, const std::string& path) {
  return WritePlainDds(fixture, path,
                       {kRgb | kAlphaPixels, nullptr, 32, {0xFF0000, 0xFF00, 0xFF, 0xFF000000}}, 0);
}

bool WriteDdsAbgr32(const PictureFixture& fixture, const std::string& path) {
  return WritePlainDds(fixture, path,
                       {kRgb | kAlphaPixels, nullptr, 32, {0xFF, 0xFF00, 0xFF0000, 0xFF000000}}, 0);
}

bool WriteDdsXrgb32(const PictureFixture& fixture, const std::string& path) {
  return WritePlainDds(fixture, path, {kRgb, nullptr, 32, {0xFF0000, 0xFF00, 0xFF, 0}}, 0xFF000000);
}

// The alpha mask is there, but without the pixel format's alpha flag it does not count.
bool WriteDdsArgb32WithoutAlphaFlag(const PictureFixture& fixture, const std::string& path) {
  return WritePlainDds(fixture, path, {kRgb, nullptr, 32, {0xFF0000, 0xFF00, 0xFF, 0xFF000000}},
                       0xFF000000);
}

bool WriteDdsDxt1(const PictureFixture& fixture, const std::string& path) {
  return WriteBlockDds(fixture, path, "DXT1", squish::kDxt1);
}

bool WriteDdsDxt3(const PictureFixture& fixture, const std::string& path) {
  return WriteBlockDds(fixture, path, "DXT3", squish::kDxt3);
}

bool WriteDdsDxt5(const PictureFixture& fixture, const std::string& path) {
  return WriteBlockDds(fixture, path, "DXT5", squish::kDxt5);
}
