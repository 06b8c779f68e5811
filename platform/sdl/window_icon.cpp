// The window icon: on Windows icon resource 101; here the same picture, which the build's
// data generator compiles into the program as tanotano_icon.h (RGBA, rows top down).
#include "platform/sdl/window.h"
#include "tanotano_icon.h"

namespace tano_kit {

constexpr int kGameIconResource = 101;

SDL_Surface* MakeIconSurface(int resource) {
  if (resource != kGameIconResource) return nullptr;
  // SDL only reads the pixels; SDL_SetWindowIcon copies them.
  SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<unsigned char*>(kIconPixels), kIconWidth, kIconHeight, 32, kIconWidth * 4,
      SDL_PIXELFORMAT_RGBA32);
  if (view == nullptr) return nullptr;
  SDL_Surface* copy = SDL_ConvertSurfaceFormat(view, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(view);
  return copy;
}

}  // namespace tano_kit
