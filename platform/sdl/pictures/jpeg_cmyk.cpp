#include "jpeg_cmyk.h"

#include <cstdint>

#include "argb_surface.h"

namespace {

// What passes both a colour's ink and the black ink, each given as the light it lets through.
std::uint32_t Light(std::uint32_t colour, std::uint32_t black) {
  return (colour * black + 127) / 255;
}

}  // namespace

void CmykToRgb(SDL_Surface* surface, bool adobe) {
  // As the light each ink lets through: Adobe's inverted bytes are that already.
  const std::uint32_t flip = adobe ? 0 : 0xFF;
  for (int y = 0; y < surface->h; ++y) {
    Uint32* row = ArgbRow(surface, y);
    for (int x = 0; x < surface->w; ++x) {
      const std::uint32_t c = (row[x] & 0xFF) ^ flip;
      const std::uint32_t m = ((row[x] >> 8) & 0xFF) ^ flip;
      const std::uint32_t yellow = ((row[x] >> 16) & 0xFF) ^ flip;
      const std::uint32_t k = (row[x] >> 24) ^ flip;
      row[x] = 0xFF000000u | (Light(c, k) << 16) | (Light(m, k) << 8) | Light(yellow, k);
    }
  }
}
