// A few bytes that claim a picture beyond the kit's limit are refused before the decoder makes
// the surface they claim: run-length and cut-off data can claim any size at all.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "decoded_picture.h"
#include "fixture_writers.h"
#include "largest_sdl_allocation.h"

namespace {

// Far above what the fixtures' headers and rows take, far below the surfaces claimed.
constexpr std::size_t kSmallAllocation = std::size_t{1} << 20;

constexpr std::size_t kBmpWidthAt = 18;
constexpr std::size_t kBmpHeightAt = 22;

Bytes Bmp(const char* file, std::uint32_t width, std::uint32_t height) {
  Bytes bmp = ReadFixture(file);
  PutLe32(bmp, kBmpWidthAt, width);
  PutLe32(bmp, kBmpHeightAt, height);
  return bmp;
}

Bytes Png(std::uint32_t width, std::uint32_t height) {
  Bytes png = ReadFixture("png_rgb.dat");
  PutPngSize(png, width, height);
  return png;
}

Bytes Jpeg(std::uint32_t width, std::uint32_t height) {
  Bytes jpeg = ReadFixture("jpeg.dat");
  const std::size_t frameAt = JpegFrameAt(jpeg);
  EXPECT_LT(frameAt, jpeg.size()) << "no baseline frame header";
  PutBe16(jpeg, frameAt + 5, height);
  PutBe16(jpeg, frameAt + 7, width);
  return jpeg;
}

struct Claim {
  const char* what;
  Bytes bytes;
};

TEST(SizeClaim, BeyondTheLimitIsRefusedBeforeItsSurfaceIsMade) {
  const std::vector<Claim> claims = {
      {"run-length BMP 16385 wide", Bmp("bmp_rle8.dat", 16385, 1)},
      {"run-length BMP of 4097 x 4097", Bmp("bmp_rle8.dat", 4097, 4097)},
      {"run-length BMP of 16384 x 16384", Bmp("bmp_rle8.dat", 16384, 16384)},
      {"BMP of 16 x 16777221, its rows cut off", Bmp("bmp32.dat", 16, 16777221)},
      {"BMP 2^31 rows high, top down", Bmp("bmp24.dat", 16, 0x80000000u)},
      {"PNG of 4097 x 4097", Png(4097, 4097)},
      {"PNG of 16384 x 16384", Png(16384, 16384)},
      {"JPEG of 4097 x 4097", Jpeg(4097, 4097)},
      {"JPEG of 235 x 65028", Jpeg(235, 65028)},
  };
  for (const Claim& claim : claims) {
    SCOPED_TRACE(claim.what);
    const LargestSdlAllocation allocation;
    ExpectRefused(claim.bytes);
    EXPECT_LT(allocation.Bytes(), kSmallAllocation);
  }
}

// The limit is where it says: run-length data that claims as much as it allows decodes.
TEST(SizeClaim, UpToTheLimitDecodes) {
  struct Size {
    std::uint32_t width;
    std::uint32_t height;
  };
  for (const Size size : {Size{16384, 1024}, Size{4096, 4096}}) {
    SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
    const LargestSdlAllocation allocation;
    const OwnedPicture picture = Decode(Bmp("bmp_rle8.dat", size.width, size.height));
    ASSERT_NE(picture.surface, nullptr) << picture.error;
    EXPECT_EQ(picture.surface->w, static_cast<int>(size.width));
    EXPECT_EQ(picture.surface->h, static_cast<int>(size.height));
    EXPECT_GE(allocation.Bytes(), std::size_t{4} * size.width * size.height);
  }
}

}  // namespace
