// INTERIM, for the kit's suites only until platform/sdl/pictures has its decoder: BMP through
// SDL's loader and PNG through SDL2_image's, nothing else. tests/sdl/CMakeLists.txt adds it
// to tano_pictures only while that library has no sources of its own.
#include <SDL_image.h>

#include <cstring>

#include "platform/sdl/pictures/picture_decoder.h"

DecodedPicture DecodePicture(const unsigned char* bytes, std::size_t size) {
  DecodedPicture result;
  if (bytes == nullptr || size < 8) {
    result.error = "too short";
    return result;
  }
  SDL_RWops* source = SDL_RWFromConstMem(bytes, static_cast<int>(size));
  SDL_Surface* loaded = nullptr;
  if (std::memcmp(bytes, "BM", 2) == 0) {
    loaded = SDL_LoadBMP_RW(source, 1);
    result.format = "BMP";
  } else if (std::memcmp(bytes, "\x89PNG", 4) == 0) {
    loaded = IMG_LoadPNG_RW(source);
    SDL_RWclose(source);
    result.format = "PNG";
  } else {
    SDL_RWclose(source);
    result.error = "unknown format";
    return result;
  }
  if (loaded == nullptr) {
    result.error = SDL_GetError();
    return result;
  }
  result.hasAlpha = loaded->format->Amask != 0;
  result.surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (result.surface == nullptr) result.error = SDL_GetError();
  return result;
}
