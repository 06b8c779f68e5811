/*
 * Makes the fixtures that SDL and SDL_image can save themselves. Each writer draws the entry's
 * pattern into a new surface of a chosen pixel format and hands it to SDL_SaveBMP, IMG_SavePNG or
 * IMG_SaveJPG. PatternSurface builds the surface, and SaveSurface holds it from creation to free
 * and turns the saver's result into a bool. The JPEG helpers after them either extend a written
 * JPEG for the trailing-bytes fixture or find its frame header for tests that rewrite its size.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <iterator>

#include "fixture_writers.h"

namespace {

// Passed to IMG_SaveJPG. Lowering it adds loss, which the JPEG entries' tolerances in the
// catalogue must still cover.
constexpr int kJpegQuality = 95;

SDL_Surface* PatternSurface(const PictureFixture& fixture, Uint32 format) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, fixture.width, fixture.height,
                                                        SDL_BITSPERPIXEL(format), format);
  if (surface == nullptr) {
    return nullptr;
  }
  for (int y = 0; y < fixture.height; ++y) {
    for (int x = 0; x < fixture.width; ++x) {
      const Rgba pixel = FixturePixel(fixture, x, y);
      const SDL_Rect spot = {x, y, 1, 1};
      // SDL_MapRGBA drops alpha for formats without it, so the BGR24 and RGB24 surfaces keep only
      // the colour.
      SDL_FillRect(surface, &spot,
                   SDL_MapRGBA(surface->format, pixel.r, pixel.g, pixel.b, pixel.a));
    }
  }
  return surface;
}

template <typename Save>
bool SaveSurface(const PictureFixture& fixture, Uint32 format, Save save) {
  SDL_Surface* surface = PatternSurface(fixture, format);
  // The savers return 0 on success. The surface is freed whichever way it went.
  const bool saved = surface != nullptr && save(surface) == 0;
  SDL_FreeSurface(surface);
  return saved;
}

}  // namespace

bool WriteBmp24(const PictureFixture& fixture, const std::string& path) {
  return SaveSurface(fixture, SDL_PIXELFORMAT_BGR24,
                     [&](SDL_Surface* s) { return SDL_SaveBMP(s, path.c_str()); });
}

bool WriteBmp32(const PictureFixture& fixture, const std::string& path) {
  return SaveSurface(fixture, SDL_PIXELFORMAT_ARGB8888,
                     [&](SDL_Surface* s) { return SDL_SaveBMP(s, path.c_str()); });
}

bool WritePngRgb(const PictureFixture& fixture, const std::string& path) {
  return SaveSurface(fixture, SDL_PIXELFORMAT_RGB24,
                     [&](SDL_Surface* s) { return IMG_SavePNG(s, path.c_str()); });
}

bool WritePngRgba(const PictureFixture& fixture, const std::string& path) {
  return SaveSurface(fixture, SDL_PIXELFORMAT_ARGB8888,
                     [&](SDL_Surface* s) { return IMG_SavePNG(s, path.c_str()); });
}

bool WriteJpeg(const PictureFixture& fixture, const std::string& path) {
  return SaveSurface(fixture, SDL_PIXELFORMAT_RGB24,
                     [&](SDL_Surface* s) { return IMG_SaveJPG(s, path.c_str(), kJpegQuality); });
}

// What follows the marker looks like the start of a second picture, then zeros.
bool WriteJpegWithTrailingBytes(const PictureFixture& fixture, const std::string& path) {
  if (!WriteJpeg(fixture, path)) {
    return false;
  }
  Bytes jpeg = ReadBytes(path);
  const std::size_t end = jpeg.size();
  jpeg.insert(jpeg.end(), {0xFF, 0xD8, 0xFF, 0xE1, 0x00, 0x10, 'E', 'x', 'i', 'f'});
  // The marker-like bytes count toward kJpegTrailingBytes and zeros pad the rest, so the file
  // grows by exactly that many bytes past the original end.
  jpeg.resize(end + kJpegTrailingBytes, 0);
  return WriteBytes(path, jpeg);
}

// Returns the offset of the first 0xFF 0xC0 pair, the baseline frame marker, or the size when
// there is none. In that frame header the height sits 5 bytes after the marker and the width 7
// bytes after it, both big-endian 16-bit.
std::size_t JpegFrameAt(const Bytes& jpeg) {
  const unsigned char marker[] = {0xFF, 0xC0};
  return std::search(jpeg.begin(), jpeg.end(), std::begin(marker), std::end(marker)) - jpeg.begin();
}
