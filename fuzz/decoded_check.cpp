#include "decoded_check.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "argb_surface.h"

namespace {

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "decoded picture: %s\n", what);
  std::abort();
}

// Keeps the reads of the pixels from being optimised away.
volatile std::uint32_t pixelSum;

}  // namespace

void CheckAndFree(DecodedPicture& picture) {
  SDL_Surface* surface = picture.surface;
  if (surface == nullptr) {
    if (picture.error.empty()) Fail("no surface and no error");
    return;
  }
  if (!picture.error.empty()) Fail("a surface and an error");
  if (picture.format.empty()) Fail("a surface of no format");
  if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) Fail("not ARGB8888");
  // The kit's own limit, which keeps its arithmetic and the textures made of it in range.
  if (!CheckPictureSize(surface->w, surface->h).empty()) Fail("a surface the kit's limit refuses");
  if (surface->pitch < surface->w * 4) Fail("a pitch shorter than a row");
  std::uint32_t sum = 0;
  for (int y = 0; y < surface->h; ++y) {
    const auto* row =
        reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(surface->pixels) +
                                               static_cast<std::ptrdiff_t>(y) * surface->pitch);
    for (int x = 0; x < surface->w; ++x) sum += row[x];
  }
  pixelSum = sum;
  SDL_FreeSurface(surface);
  picture.surface = nullptr;
}
