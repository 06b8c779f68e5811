// Whatever the bytes, a picture that cannot be read whole gives no surface and a reason.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>
#include <string>

#include "decoded_picture.h"
#include "fixture_writers.h"
#include "picture_decoder.h"
#include "picture_fixtures.h"

namespace {

Bytes RandomBytes(std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  Bytes bytes(size);
  for (unsigned char& byte : bytes) {
    byte = random() & 0xFF;
  }
  return bytes;
}

Bytes Joined(Bytes head, const Bytes& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

TEST(EmptyInput, IsRefused) {
  const DecodedPicture none = DecodePicture(nullptr, 0);
  EXPECT_EQ(none.surface, nullptr);
  EXPECT_NE(none.error, "");
  const unsigned char byte = 'B';
  const DecodedPicture empty = DecodePicture(&byte, 0);
  EXPECT_EQ(empty.surface, nullptr);
  EXPECT_NE(empty.error, "");
}

class TruncatedFixture : public testing::TestWithParam<PictureFixture> {};

// Cuts inside the signature, inside the header and inside the pixel data (of a JPEG, before the
// bytes that follow it).
TEST_P(TruncatedFixture, IsRefusedWhereverItIsCut) {
  const Bytes file = ReadFixture(GetParam().file);
  const std::size_t trailing =
      GetParam().write == WriteJpegWithTrailingBytes ? kJpegTrailingBytes : 0;
  ASSERT_GT(file.size(), 30u + trailing);
  const Bytes whole(file.begin(), file.end() - static_cast<std::ptrdiff_t>(trailing));
  for (std::size_t cut : {std::size_t{1}, std::size_t{2}, std::size_t{5}, std::size_t{17},
                          std::size_t{30}, whole.size() / 2, whole.size() - 1}) {
    SCOPED_TRACE("cut to " + std::to_string(cut) + " of " + std::to_string(whole.size()));
    ExpectRefused(Bytes(whole.begin(), whole.begin() + cut));
  }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, TruncatedFixture, testing::ValuesIn(PictureFixtures()),
                         FixtureTestName);

TEST(RandomBytes, AreRefused) {
  for (unsigned seed = 1; seed <= 20; ++seed) {
    for (std::size_t size : {1, 3, 18, 64, 1000}) {
      SCOPED_TRACE("seed " + std::to_string(seed) + ", " + std::to_string(size) + " bytes");
      ExpectRefused(RandomBytes(size, seed));
    }
  }
}

TEST(RandomBytes, AfterASignatureAreRefused) {
  const Bytes signatures[] = {
      {'B', 'M'},           {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'},
      {0xFF, 0xD8, 0xFF},   {'D', 'D', 'S', ' '},
      {'B', 'G', 'R', 'A'},
  };
  for (const Bytes& signature : signatures) {
    for (unsigned seed = 1; seed <= 10; ++seed) {
      SCOPED_TRACE(std::string(signature.begin(), signature.end()) + ", seed " +
                   std::to_string(seed));
      ExpectRefused(Joined(signature, RandomBytes(300, seed)));
    }
  }
}

// A compressed picture whose header is sound and whose data is not; the garbage is as long as
// the real data was, so only its content can give it away.
TEST(SoundHeaderThenGarbage, IsRefused) {
  struct Case {
    const char* file;
    std::size_t headerSize;
  };
  const Case cases[] = {{"png_rgb.dat", 33}, {"png_rgba.dat", 33}, {"jpeg.dat", 20}};
  for (const Case& c : cases) {
    const Bytes whole = ReadFixture(c.file);
    ASSERT_GT(whole.size(), c.headerSize) << c.file;
    for (unsigned seed = 1; seed <= 10; ++seed) {
      SCOPED_TRACE(std::string(c.file) + ", seed " + std::to_string(seed));
      const Bytes header(whole.begin(), whole.begin() + c.headerSize);
      ExpectRefused(Joined(header, RandomBytes(whole.size() - c.headerSize, seed)));
    }
  }
}

// SDL2_image never returns from a palette PNG whose end is cut off inside its tRNS chunk.
TEST(TruncatedPng, CutInsideItsTransparencyChunkIsRefused) {
  const Bytes whole = ReadFixture("png_palette_trns.dat");
  const auto chunk =
      std::search(whole.begin(), whole.end(), std::begin("tRNS"), std::end("tRNS") - 1);
  ASSERT_NE(chunk, whole.end());
  ExpectRefused(Bytes(whole.begin(), chunk + 8));
}

// Formats that SDL2_image reads but the kit does not take: the bytes are real pictures (its
// generic loader takes them), yet DecodePicture must not hand them to it.
TEST(OtherFormats, AreRefusedThoughSdlImageCouldReadThem) {
  const Bytes gif = {'G',  'I',  'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 0,    0, 0, 0xFF, 0xFF,
                     0xFF, 0x2C, 0,   0,   0,   0,   1, 0, 1, 0, 0,    2, 2, 0x44, 1, 0, 0x3B};
  Bytes ppm;
  AppendText(ppm, "P6\n2 1\n255\n");
  ppm.insert(ppm.end(), {255, 0, 0, 0, 0, 255});
  Bytes xpm;
  AppendText(xpm,
             "/* XPM */\nstatic char *p[] = {\n\"2 1 2 1\",\n\"a c #FF0000\",\n"
             "\"b c #0000FF\",\n\"ab\"\n};\n");
  for (const Bytes& bytes : {gif, ppm, xpm}) {
    SCOPED_TRACE(std::string(bytes.begin(), bytes.begin() + 6));
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* generic = IMG_Load_RW(source, 1);
    ASSERT_NE(generic, nullptr) << "not a picture to begin with: " << IMG_GetError();
    SDL_FreeSurface(generic);
    ExpectRefused(bytes);
  }
}

}  // namespace
