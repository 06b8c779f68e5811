// A grey PNG's colour key is one grey value at the file's own depth: at 16 bits a value whose
// high byte alone matches is no key.
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <iterator>

#include "decoded_picture.h"

namespace {

// The fixture with another key, its checksum to match.
Bytes WithKey(unsigned char high, unsigned char low) {
  Bytes png = ReadFixture("png_grey_trns16.dat");
  const char type[] = "tRNS";
  const auto chunk = std::search(png.begin(), png.end(), type, type + 4);
  EXPECT_NE(chunk, png.end());
  chunk[4] = high;
  chunk[5] = low;
  const std::uint32_t crc = crc32(0, &*chunk, 6);
  for (int i = 0; i < 4; ++i) {
    chunk[6 + i] = static_cast<unsigned char>(crc >> (24 - 8 * i));
  }
  return png;
}

TEST(PngColourKey, OfSixteenBitGreyMatchesAllSixteenBits) {
  struct Case {
    unsigned char high;
    unsigned char low;
    int transparentGrey;  // the grey of the pixels that are to be transparent, -1 for none
  };
  // The fixture's greys are 0x0000, 0x5555, 0xAAAA and 0xFFFF.
  const Case cases[] = {{0x55, 0x55, 85}, {0x55, 0x54, -1}, {0x00, 0x01, -1}, {0xFF, 0xFF, 255}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.high) + " " + std::to_string(c.low));
    const OwnedPicture picture = Decode(WithKey(c.high, c.low));
    ASSERT_NE(picture.surface, nullptr) << picture.error;
    EXPECT_TRUE(picture.hasAlpha);
    for (int y = 0; y < picture.surface->h; ++y) {
      for (int x = 0; x < picture.surface->w; ++x) {
        const Rgba got = PixelAt(picture.surface.get(), x, y);
        ASSERT_EQ(got.a, got.r == c.transparentGrey ? 0 : 255) << "at (" << x << ", " << y << ")";
      }
    }
  }
}

}  // namespace
