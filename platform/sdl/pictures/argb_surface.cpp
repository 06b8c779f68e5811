/*
 * Checks the sizes the kit's own decoders may accept, and makes and fills ARGB8888 surfaces for
 * them.
 */
#include "argb_surface.h"

std::string CheckPictureSize(std::uint64_t width, std::uint64_t height) {
  if (width == 0 || height == 0) {
    return "picture of size " + std::to_string(width) + " x " + std::to_string(height) +
           " has no pixels";
  }
  // Both sides are checked before their product, so width * height stays within 64 bits.
  if (width > kMaxPictureSide || height > kMaxPictureSide) {
    return "picture of size " + std::to_string(width) + " x " + std::to_string(height) +
           " is larger than " + std::to_string(kMaxPictureSide) + " on a side";
  }
  // Example: 4096 x 4096 is exactly the limit and passes; 4097 x 4096 is refused.
  if (width * height > kMaxPicturePixels) {
    return "picture of size " + std::to_string(width) + " x " + std::to_string(height) +
           " has more than " + std::to_string(kMaxPicturePixels) + " pixels";
  }
  return "";
}

SDL_Surface* NewArgbSurface(int width, int height, std::string& error) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface == nullptr) {
    error = std::string("cannot make a surface: ") + SDL_GetError();
  }
  return surface;
}

void StoreArgb(SDL_Surface* surface, int x, int y, std::uint32_t r, std::uint32_t g,
               std::uint32_t b, std::uint32_t a) {
  // Each channel is taken as 0 to 255; A lands in the top byte and B in the lowest.
  ArgbRow(surface, y)[x] = (a << 24) | (r << 16) | (g << 8) | b;
}
