// The raw format's header must give exactly the size of the file, and a sound one.
#include <gtest/gtest.h>

#include <cstdint>

#include "decoded_picture.h"

namespace {

// The 12-byte header and the pixel bytes are set apart, so a case can claim a size its bytes do
// not have. Each pixel byte is 0x7F.
Bytes Bgra(std::uint32_t width, std::uint32_t height, std::size_t pixelBytes) {
  Bytes bytes;
  AppendText(bytes, "BGRA");
  AppendLe32(bytes, width);
  AppendLe32(bytes, height);
  bytes.resize(bytes.size() + pixelBytes, 0x7F);
  return bytes;
}

TEST(BgraSize, OfOnePixelDecodes) {
  const OwnedPicture picture = Decode(Bgra(1, 1, 4));
  ASSERT_NE(picture.surface, nullptr) << picture.error;
  EXPECT_EQ(PixelAt(picture.surface.get(), 0, 0), (Rgba{0x7F, 0x7F, 0x7F, 0x7F}));
}

// Together with the refused 16385-wide case, this places the widest accepted picture at exactly
// 16384.
TEST(BgraSize, OfTheLargestWidthDecodes) {
  const OwnedPicture picture = Decode(Bgra(16384, 1, 16384 * 4));
  ASSERT_NE(picture.surface, nullptr) << picture.error;
  EXPECT_EQ(picture.surface->w, 16384);
}

TEST(BgraSize, ThatDoesNotFitIsRefused) {
  struct Case {
    const char* what;
    std::uint32_t width;
    std::uint32_t height;
    std::size_t pixelBytes;
  };
  // For the 32-bit wrap, 0x10000 x 0x4000 x 4 is 2^32, which truncates to 0 and so matches zero
  // pixel bytes. A reader multiplying in 32 bits would take an empty body as complete. The first
  // wrap case reaches 2^64 the same way in 64 bits.
  const Case cases[] = {
      {"one byte short", 16, 8, 16 * 8 * 4 - 1},
      {"one byte over", 16, 8, 16 * 8 * 4 + 1},
      {"no pixels at all", 16, 8, 0},
      {"a row short", 16, 8, 16 * 7 * 4},
      {"width 0", 0, 8, 0},
      {"height 0", 16, 0, 0},
      {"width and height swapped in the count", 8, 16, 16 * 8 * 4 - 4},
      {"width x height x 4 wraps to 0 in 64 bits", 0x80000000u, 0x80000000u, 0},
      {"width x height x 4 wraps to 0 in 32 bits", 0x10000u, 0x4000u, 0},
      {"largest width and height", 0xFFFFFFFFu, 0xFFFFFFFFu, 0},
      {"wider than any picture, size matching", 16385, 1, 16385 * 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ExpectRefused(Bgra(c.width, c.height, c.pixelBytes)).format, "BGRA");
  }
}

TEST(BgraSize, HeaderCutShortIsRefused) {
  Bytes bytes = Bgra(1, 1, 0);
  // Eleven bytes is one short of the header's 12: four for the text and four each for the width
  // and height.
  bytes.resize(11);
  ExpectRefused(bytes);
}

}  // namespace
