/*
 * Writes a fixture in the raw BGRA format. The text BGRA comes first, then the width and height as
 * little-endian 32-bit values, then four bytes a pixel in blue, green, red, alpha order, rows from
 * the top.
 */
#include "fixture_bytes.h"
#include "fixture_writers.h"

bool WriteBgra(const PictureFixture& fixture, const std::string& path) {
  Bytes bgra;
  AppendText(bgra, "BGRA");
  AppendLe32(bgra, fixture.width);
  AppendLe32(bgra, fixture.height);
  for (int y = 0; y < fixture.height; ++y) {
    for (int x = 0; x < fixture.width; ++x) {
      const Rgba pixel = FixturePixel(fixture, x, y);
      bgra.insert(bgra.end(), {pixel.b, pixel.g, pixel.r, pixel.a});
    }
  }
  return WriteBytes(path, bgra);
}
