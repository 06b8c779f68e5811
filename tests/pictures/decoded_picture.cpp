/*
 * Adapts DecodePicture for the tests. Decode hands the raw surface to an OwnedPicture, whose
 * unique_ptr releases it through SDL_FreeSurface. ExpectRefused checks a refusal on top of Decode.
 * PixelAt reads a pixel, assuming the surface is ARGB8888.
 */
#include "decoded_picture.h"

#include "picture_decoder.h"

OwnedPicture Decode(const Bytes& bytes) {
  DecodedPicture decoded = DecodePicture(bytes.data(), bytes.size());
  OwnedPicture picture;
  picture.surface.reset(decoded.surface);
  picture.hasAlpha = decoded.hasAlpha;
  picture.format = decoded.format;
  picture.error = decoded.error;
  return picture;
}

OwnedPicture ExpectRefused(const Bytes& bytes) {
  OwnedPicture picture = Decode(bytes);
  EXPECT_EQ(picture.surface, nullptr) << "decoded as " << picture.format;
  EXPECT_NE(picture.error, "");
  return picture;
}

Bytes ReadFixture(const std::string& file) {
  return ReadBytes(std::string(TANO_PICTURE_FIXTURES_DIR) + "/" + file);
}

Rgba PixelAt(SDL_Surface* surface, int x, int y) {
  // Pitch counts bytes, so the row offset is added to a byte pointer before the cast to 32-bit
  // pixels.
  const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                    y * surface->pitch);
  const Uint32 argb = row[x];
  // Bits 16, 8, 0 and 24 of ARGB8888 hold red, green, blue and alpha.
  return {static_cast<unsigned char>(argb >> 16), static_cast<unsigned char>(argb >> 8),
          static_cast<unsigned char>(argb), static_cast<unsigned char>(argb >> 24)};
}

void PrintTo(const PictureFixture& fixture, std::ostream* out) { *out << fixture.file; }

std::string FixtureTestName(const testing::TestParamInfo<PictureFixture>& info) {
  const std::string file = info.param.file;
  // Cuts at the first dot, so "png_rgb.dat" becomes "png_rgb".
  return file.substr(0, file.find('.'));
}
