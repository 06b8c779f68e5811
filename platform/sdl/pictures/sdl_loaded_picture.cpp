/*
 * Wraps file bytes in a read-only SDL_RWops, runs the given loader on it and closes the source
 * itself. It then refuses pictures beyond the size limit, notes whether the loaded surface carries
 * alpha, and converts it to ARGB8888. The loader's own surface is freed on every path after
 * loading. DropAlpha is for callers whose format gives no alpha.
 */
#include "sdl_loaded_picture.h"

#include <climits>
#include <string>

#include "argb_surface.h"

namespace {

bool CarriesAlpha(SDL_Surface* surface) {
  return surface->format->Amask != 0 || SDL_HasColorKey(surface) == SDL_TRUE;
}

void MakeOpaque(SDL_Surface* surface) {
  for (int y = 0; y < surface->h; ++y) {
    Uint32* row = ArgbRow(surface, y);
    for (int x = 0; x < surface->w; ++x) {
      // Sets the alpha byte to 255 and leaves the colour bytes as they are.
      row[x] |= 0xFF000000u;
    }
  }
}

}  // namespace

DecodedPicture LoadWithSdl(const unsigned char* bytes, std::size_t size, SdlLoader loader) {
  DecodedPicture picture;
  // SDL_RWFromConstMem takes its size as an int.
  if (size > INT_MAX) {
    picture.error = "file of " + std::to_string(size) + " bytes is too large for SDL to read";
    return picture;
  }
  SDL_RWops* source = SDL_RWFromConstMem(bytes, static_cast<int>(size));
  if (source == nullptr) {
    picture.error = std::string("cannot read the bytes: ") + SDL_GetError();
    return picture;
  }
  // Cleared so that a loader that fails without setting an error is not reported with an old one.
  SDL_ClearError();
  SDL_Surface* loaded = loader(source);
  SDL_RWclose(source);
  if (loaded == nullptr) {
    picture.error = *SDL_GetError() != '\0' ? SDL_GetError() : "the decoder refused it";
    return picture;
  }
  // The same bound as the kit's own readers: every size and offset of such a picture fits an int.
  picture.error = CheckPictureSize(loaded->w, loaded->h);
  if (!picture.error.empty()) {
    SDL_FreeSurface(loaded);
    return picture;
  }
  // Taken before conversion, because an ARGB8888 surface always has an alpha mask.
  picture.hasAlpha = CarriesAlpha(loaded);
  picture.surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (picture.surface == nullptr) {
    picture.error = std::string("cannot convert to ARGB8888: ") + SDL_GetError();
  }
  return picture;
}

void DropAlpha(DecodedPicture& picture) {
  picture.hasAlpha = false;
  if (picture.surface != nullptr) {
    MakeOpaque(picture.surface);
  }
}
