/*
 * Copies an Image into an SDL RGBA32 surface and saves it as a PNG with SDL_image, freeing the
 * surface before any failure is thrown.
 */
#include "png_file.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <stdexcept>

static_assert(sizeof(Rgba) == 4, "a row of Rgba is copied into an RGBA32 surface as it is");

void SavePng(const Image& image, const std::string& path) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) {
    throw std::runtime_error(std::string("no surface for ") + path + ": " + SDL_GetError());
  }
  for (int y = 0; y < image.height; ++y) {
    // Rows are copied one at a time because the surface pitch may exceed width * 4 bytes.
    std::memcpy(static_cast<unsigned char*>(surface->pixels) + y * surface->pitch,
                &PixelAt(image, 0, y), static_cast<std::size_t>(image.width) * sizeof(Rgba));
  }
  const int result = IMG_SavePNG(surface, path.c_str());
  SDL_FreeSurface(surface);
  if (result != 0) {
    throw std::runtime_error(path + ": " + SDL_GetError());
  }
}
