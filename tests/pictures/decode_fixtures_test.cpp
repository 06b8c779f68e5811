// Every fixture picture decodes to its known pixels, at its size, with the right alpha.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>

#include "decoded_picture.h"
#include "picture_fixtures.h"

namespace {

// The largest absolute difference over the four channels. The unsigned chars promote to int, so
// (10,0,0,255) against (7,2,0,255) gives 3 rather than a wrapped value.
int ChannelDifference(const Rgba& a, const Rgba& b) {
  return std::max(
      {std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

// Runs once for each fixture that PictureFixtures() lists, and FixtureTestName names each run.
class DecodeFixture : public testing::TestWithParam<PictureFixture> {};

TEST_P(DecodeFixture, GivesItsPixelsAtItsSize) {
  const PictureFixture& fixture = GetParam();
  const OwnedPicture picture = Decode(ReadFixture(fixture.file));
  ASSERT_NE(picture.surface, nullptr) << picture.error;
  EXPECT_EQ(picture.error, "");
  EXPECT_EQ(picture.format, fixture.format);
  EXPECT_EQ(picture.hasAlpha, fixture.hasAlpha);
  // PixelAt reads every pixel as ARGB8888, so any other format would make the comparison
  // meaningless.
  EXPECT_EQ(picture.surface->format->format, SDL_PIXELFORMAT_ARGB8888);
  // These are ASSERTs because the pixel loop indexes the surface by the fixture's size and must
  // not read past it.
  ASSERT_EQ(picture.surface->w, fixture.width);
  ASSERT_EQ(picture.surface->h, fixture.height);
  int wrong = 0;
  for (int y = 0; y < fixture.height; ++y) {
    for (int x = 0; x < fixture.width; ++x) {
      const Rgba want = DecodedFixturePixel(fixture, x, y);
      const Rgba got = PixelAt(picture.surface.get(), x, y);
      // Counts every pixel beyond the tolerance but reports only the first three. The tolerance
      // leaves room for lossy formats.
      if (ChannelDifference(want, got) > fixture.tolerance && ++wrong <= 3) {
        // Unary + prints the unsigned chars as numbers instead of characters.
        ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << +got.r << "," << +got.g << ","
                      << +got.b << "," << +got.a << " and should be " << +want.r << "," << +want.g
                      << "," << +want.b << "," << +want.a;
      }
    }
  }
  EXPECT_EQ(wrong, 0) << "pixels off by more than " << fixture.tolerance;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, DecodeFixture, testing::ValuesIn(PictureFixtures()),
                         FixtureTestName);

// The fixtures of PNG must really be of the colour type, depth and interlacing they stand for,
// or the alpha rule is not tested where it is meant to be.
TEST(PngFixtures, AreOfTheFormTheyStandFor) {
  // The expected IHDR fields. Colour type 0 is grey, 2 RGB, 3 palette, 4 grey with alpha and 6
  // RGBA, and interlaced 1 means Adam7.
  struct Case {
    const char* file;
    int colourType;
    int depth;
    int interlaced;
  };
  const Case cases[] = {
      {"png_rgb.dat", 2, 8, 0},          {"png_rgba.dat", 6, 8, 0},
      {"png_grey.dat", 0, 8, 0},         {"png_grey_alpha.dat", 4, 8, 0},
      {"png_grey_trns1.dat", 0, 1, 0},   {"png_grey_trns2.dat", 0, 2, 0},
      {"png_grey_trns4.dat", 0, 4, 0},   {"png_grey_trns8.dat", 0, 8, 0},
      {"png_grey_trns16.dat", 0, 16, 0}, {"png_grey_trns_interlaced.dat", 0, 8, 1},
      {"png_palette.dat", 3, 8, 0},      {"png_palette4.dat", 3, 4, 0},
      {"png_palette_trns.dat", 3, 8, 0}, {"png_palette4_trns.dat", 3, 4, 0},
      {"png_rgb_trns.dat", 2, 8, 0},     {"png_rgb16.dat", 2, 16, 0},
      {"png_rgb16_trns.dat", 2, 16, 0},  {"png_rgb_interlaced.dat", 2, 8, 1},
  };
  // IHDR begins after the 8-byte signature, 4-byte length and 4-byte type, so bit depth is at 24,
  // colour type at 25 and interlace method at 28.
  for (const Case& c : cases) {
    const Bytes png = ReadFixture(c.file);
    // Keeps png[28] in range.
    ASSERT_GT(png.size(), 28u) << c.file;
    EXPECT_EQ(png[24], c.depth) << c.file;
    EXPECT_EQ(png[25], c.colourType) << c.file;
    EXPECT_EQ(png[28], c.interlaced) << c.file;
  }
}

// Mipmap levels after the first change nothing.
TEST(DdsMipmaps, BeyondTheFirstLevelAreIgnored) {
  for (const char* file : {"dds_argb32.dat", "dds_dxt5.dat"}) {
    SCOPED_TRACE(file);
    const Bytes single = ReadFixture(file);
    Bytes withMipmaps = single;
    // Byte 28 is the DDS mipmap count field; this claims 3 levels.
    PutLe32(withMipmaps, 28, 3);
    // A fixed seed makes the 48 trailing junk bytes the same on every run.
    std::mt19937 random(7);
    for (int i = 0; i < 48; ++i) {
      withMipmaps.push_back(random() & 0xFF);
    }
    const OwnedPicture plain = Decode(single);
    const OwnedPicture mipmapped = Decode(withMipmaps);
    ASSERT_NE(plain.surface, nullptr) << plain.error;
    ASSERT_NE(mipmapped.surface, nullptr) << mipmapped.error;
    ASSERT_EQ(mipmapped.surface->w, plain.surface->w);
    ASSERT_EQ(mipmapped.surface->h, plain.surface->h);
    for (int y = 0; y < plain.surface->h; ++y) {
      for (int x = 0; x < plain.surface->w; ++x) {
        // The first level must match pixel for pixel, whatever the extra levels hold.
        ASSERT_EQ(PixelAt(mipmapped.surface.get(), x, y), PixelAt(plain.surface.get(), x, y))
            << "at (" << x << ", " << y << ")";
      }
    }
  }
}

}  // namespace
