// DDS headers that lie about the data, or ask for what the decoder does not do, are refused
// before any pixel is read.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>

#include "decoded_picture.h"

namespace {

// Offsets of little-endian 32-bit DDS header fields, counted from the start of the file and so
// past its four-byte magic. The header ends at byte 128.
constexpr std::size_t kHeaderSizeAt = 4;
constexpr std::size_t kHeightAt = 12;
constexpr std::size_t kWidthAt = 16;
constexpr std::size_t kPixelFormatSizeAt = 76;
constexpr std::size_t kPixelFormatFlagsAt = 80;
constexpr std::size_t kFourCcAt = 84;
constexpr std::size_t kBitCountAt = 88;
constexpr std::size_t kRedMaskAt = 92;
constexpr std::size_t kAlphaMaskAt = 104;

// One 32-bit value to write little-endian over the fixture at byte `at`.
struct Patch {
  std::size_t at;
  std::uint32_t value;
};

// A fixture, plus one or two patches that together must make the decoder refuse it. `what` names
// the case in the failure trace.
struct Case {
  const char* what;
  const char* file;
  Patch first;
  Patch second;  // at 0: none
};

// Packs four characters low byte first, so that PutLe32 stores them in reading order; for "DXT2",
// 'D' lands at kFourCcAt.
std::uint32_t FourCc(const char* text) {
  return text[0] | (text[1] << 8) | (text[2] << 16) | (std::uint32_t(text[3]) << 24);
}

// Worked sizes: 0x8000 x 0x8000 is 2^30, times 4 bytes a pixel is 2^32, which is 0 in 32 bits;
// 0x10000 x 0x10000 is 2^32 itself. The 16 by 8 fixtures make width 17 one column too many. In DXT
// blocks of 4, it is ceil(17/4) = 5 block columns against 4, and height 9 is 3 block rows against
// 2.
const Case kCases[] = {
    {"header size 123", "dds_argb32.dat", {kHeaderSizeAt, 123}, {}},
    {"pixel format size 31", "dds_argb32.dat", {kPixelFormatSizeAt, 31}, {}},
    {"width 0", "dds_argb32.dat", {kWidthAt, 0}, {}},
    {"height 0", "dds_dxt1.dat", {kHeightAt, 0}, {}},
    {"largest width", "dds_argb32.dat", {kWidthAt, 0xFFFFFFFFu}, {}},
    {"largest height", "dds_dxt5.dat", {kHeightAt, 0xFFFFFFFFu}, {}},
    {"4 x width x height wraps to 0 in 32 bits",
     "dds_argb32.dat",
     {kWidthAt, 0x8000},
     {kHeightAt, 0x8000}},
    {"width x height wraps to 0 in 32 bits",
     "dds_dxt1.dat",
     {kWidthAt, 0x10000},
     {kHeightAt, 0x10000}},
    {"wider than any picture", "dds_dxt1.dat", {kWidthAt, 16385}, {}},
    {"one column more than the pixels", "dds_argb32.dat", {kWidthAt, 17}, {}},
    {"one row more than the pixels", "dds_rgb24.dat", {kHeightAt, 9}, {}},
    {"one block column more than the blocks", "dds_dxt1.dat", {kWidthAt, 17}, {}},
    {"one block row more than the blocks", "dds_dxt3.dat", {kHeightAt, 9}, {}},
    {"premultiplied DXT2", "dds_dxt3.dat", {kFourCcAt, FourCc("DXT2")}, {}},
    {"DX10 extended header", "dds_dxt5.dat", {kFourCcAt, FourCc("DX10")}, {}},
    {"neither RGB nor compressed", "dds_argb32.dat", {kPixelFormatFlagsAt, 0}, {}},
    {"16-bit pixels", "dds_argb32.dat", {kBitCountAt, 16}, {}},
    {"a 16-bit red mask", "dds_argb32.dat", {kRedMaskAt, 0xFFFF}, {}},
    {"a red mask of scattered bits", "dds_argb32.dat", {kRedMaskAt, 0x0F0F0}, {}},
    {"a 24-bit pixel with a mask above it", "dds_rgb24.dat", {kRedMaskAt, 0xFF000000u}, {}},
    {"a 4-bit alpha mask", "dds_argb32.dat", {kAlphaMaskAt, 0xF0000000u}, {}},
};

// Each case patches a fresh copy of its fixture. The format must still read "DDS", so the file was
// recognised before it was refused.
TEST(DdsHeader, ThatDoesNotFitItsDataIsRefused) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    Bytes bytes = ReadFixture(c.file);
    // Every patched field lies below byte 128, and PutLe32 throws past the end. This check also
    // catches a missing fixture, which reads as empty.
    ASSERT_GT(bytes.size(), 128u);
    // A default Patch has `at` 0, which the loop skips as no patch.
    for (const Patch& patch : {c.first, c.second}) {
      if (patch.at != 0) {
        PutLe32(bytes, patch.at, patch.value);
      }
    }
    EXPECT_EQ(ExpectRefused(bytes).format, "DDS");
  }
}

// DXT1 blocks, all there, for a picture of the given size.
Bytes Dxt1OfSize(std::uint32_t width, std::uint32_t height) {
  // Keeps only the 128-byte header, sets the size, then appends zeroed DXT1 blocks of 8 bytes for
  // each 4 x 4 block, rounding up. For example, 16385 x 4 gives 4097 x 1 blocks, which is 32776
  // bytes. The size_t factor keeps the product out of 32-bit arithmetic.
  Bytes bytes = ReadFixture("dds_dxt1.dat");
  bytes.resize(128);
  PutLe32(bytes, kWidthAt, width);
  PutLe32(bytes, kHeightAt, height);
  bytes.resize(bytes.size() + std::size_t{8} * ((width + 3) / 4) * ((height + 3) / 4));
  return bytes;
}

// 16384 x 4 is exactly 4096 blocks, the largest width allowed.
TEST(DdsSize, UpTo16384OnASideDecodes) {
  const OwnedPicture picture = Decode(Dxt1OfSize(16384, 4));
  ASSERT_NE(picture.surface, nullptr) << picture.error;
  EXPECT_EQ(picture.surface->w, 16384);
}

// All the blocks are present, so the refusal can only come from the size limit, in either
// direction.
TEST(DdsSize, Beyond16384OnASideIsRefusedThoughTheDataIsThere) {
  for (const auto& [width, height] : {std::pair{16385u, 4u}, std::pair{4u, 16385u}}) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    ExpectRefused(Dxt1OfSize(width, height));
  }
}

}  // namespace
