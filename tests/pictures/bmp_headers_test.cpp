// BMP headers that SDL does not read, or that claim more rows than the bytes hold, are refused
// before SDL makes a surface for them.
#include <gtest/gtest.h>

#include <cstdint>

#include "decoded_picture.h"

namespace {

constexpr std::size_t kDataOffsetAt = 10;
constexpr std::size_t kHeaderSizeAt = 14;
constexpr std::size_t kWidthAt = 18;
constexpr std::size_t kHeightAt = 22;
constexpr std::size_t kCompressionAt = 30;

struct Case {
  const char* what;
  const char* file;
  std::size_t at;
  std::uint32_t value;
};

const Case kCases[] = {
    {"an info header of 20 bytes", "bmp24.dat", kHeaderSizeAt, 20},
    {"an info header longer than the file", "bmp32.dat", kHeaderSizeAt, 100000},
    {"JPEG compression", "bmp24.dat", kCompressionAt, 4},
    {"8-bit run-length compression of 24-bit pixels", "bmp24.dat", kCompressionAt, 1},
    {"4-bit run-length compression of 8-bit pixels", "bmp_rle8.dat", kCompressionAt, 2},
    {"width 0", "bmp24.dat", kWidthAt, 0},
    {"a negative width", "bmp32.dat", kWidthAt, 0xFFFFFFF0u},
    {"height 0", "bmp_rle8.dat", kHeightAt, 0},
    {"one column more than the rows hold", "bmp24.dat", kWidthAt, 17},
    {"one row more than the pixels", "bmp32.dat", kHeightAt, 9},
    {"one row more than the pixels, top down", "bmp24.dat", kHeightAt, 0xFFFFFFF7u},
    {"pixels from past the end", "bmp24.dat", kDataOffsetAt, 0x10000},
};

TEST(BmpHeader, ThatSdlDoesNotReadOrThatIsCutOffIsRefused) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    Bytes bytes = ReadFixture(c.file);
    PutLe32(bytes, c.at, c.value);
    EXPECT_EQ(ExpectRefused(bytes).format, "BMP");
  }
}

// Rows stored top down: the same pixels, with the height negated and the rows turned over.
TEST(BmpHeader, WithANegativeHeightIsReadTopDown) {
  const Bytes bottomUp = ReadFixture("bmp24.dat");
  const std::size_t dataStart = bottomUp[kDataOffsetAt];
  const std::size_t rowSize = 16 * 3;
  Bytes topDown(bottomUp.begin(), bottomUp.begin() + dataStart);
  for (int row = 7; row >= 0; --row) {
    const auto start = bottomUp.begin() + dataStart + row * rowSize;
    topDown.insert(topDown.end(), start, start + rowSize);
  }
  PutLe32(topDown, kHeightAt, static_cast<std::uint32_t>(-8));
  const OwnedPicture expected = Decode(bottomUp);
  const OwnedPicture picture = Decode(topDown);
  ASSERT_NE(picture.surface, nullptr) << picture.error;
  ASSERT_NE(expected.surface, nullptr) << expected.error;
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 16; ++x) {
      EXPECT_EQ(PixelAt(picture.surface.get(), x, y), PixelAt(expected.surface.get(), x, y));
    }
  }
}

}  // namespace
