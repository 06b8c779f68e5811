// The window icon: the picture compiled into the program and the Windows icon file.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tanotano_icon.h"

namespace {

// Reads a little-endian 16-bit value; the caller makes sure at + 1 is in range.
unsigned Little16(const std::vector<unsigned char>& bytes, std::size_t at) {
  return bytes[at] | bytes[at + 1] << 8;
}

std::uint32_t Little32(const std::vector<unsigned char>& bytes, std::size_t at) {
  // Two 16-bit halves, low half first, make the 32-bit value.
  return Little16(bytes, at) | static_cast<std::uint32_t>(Little16(bytes, at + 2)) << 16;
}

TEST(IconFiles, HeaderHoldsA32By32RgbaPicture) {
  EXPECT_EQ(kIconWidth, 32);
  EXPECT_EQ(kIconHeight, 32);
  ASSERT_EQ(sizeof kIconPixels, static_cast<std::size_t>(kIconWidth * kIconHeight * 4));
  int opaque = 0;
  // Byte 3 of each RGBA pixel is alpha; more than half of the pixels must be fully opaque.
  for (std::size_t k = 3; k < sizeof kIconPixels; k += 4) {
    opaque += kIconPixels[k] == 255;
  }
  EXPECT_GT(opaque, kIconWidth * kIconHeight / 2);
}

TEST(IconFiles, IcoFileHolds16_32And48PixelPictures) {
  std::ifstream file(std::string(TANO_GENERATED_DIR) + "/tanotano.ico", std::ios::binary);
  const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file),
                                         std::istreambuf_iterator<char>()};
  ASSERT_GE(bytes.size(), 6u);
  EXPECT_EQ(Little16(bytes, 0), 0u);
  EXPECT_EQ(Little16(bytes, 2), 1u);  // an icon
  // The header holds reserved 0, type 1 for an icon, then the picture count, which must be exactly
  // 3.
  ASSERT_EQ(Little16(bytes, 4), 3u);
  const unsigned sizes[] = {16, 32, 48};
  for (std::size_t k = 0; k < 3; ++k) {
    // Each 16-byte directory entry starts with width and height; bytes 8 and 12 give the picture's
    // size and offset, so their sum must stay inside the file.
    const std::size_t entry = 6 + 16 * k;
    ASSERT_GE(bytes.size(), entry + 16);
    EXPECT_EQ(bytes[entry], sizes[k]);
    EXPECT_EQ(bytes[entry + 1], sizes[k]);
    EXPECT_LE(Little32(bytes, entry + 12) + Little32(bytes, entry + 8), bytes.size())
        << "picture " << k << " runs past the file's end";
  }
}

}  // namespace
