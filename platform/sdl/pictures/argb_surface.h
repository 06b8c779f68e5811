// The surfaces that the kit's own decoders fill, and the size limit that keeps their arithmetic
// safe.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <string>

// The largest side Direct3D 11 takes for a texture; 16384 x 16384 x 4 bytes still fits every int
// that SDL and libsquish use for sizes and pitches.
inline constexpr std::uint64_t kMaxPictureSide = 16384;

// At most 64 MiB of ARGB pixels, as much as a 4096 x 4096 picture. Run-length BMPs and cut-off
// JPEGs can claim any size in a few bytes; without this each such file would cost a gigabyte and
// seconds at start-up.
inline constexpr std::uint64_t kMaxPicturePixels = std::uint64_t{1} << 24;

// Empty when width x height is a size the decoders accept, otherwise why not.
std::string CheckPictureSize(std::uint64_t width, std::uint64_t height);

// A new ARGB8888 surface of an accepted size; null with `error` set when SDL cannot make it.
SDL_Surface* NewArgbSurface(int width, int height, std::string& error);

// Row `y` of an ARGB8888 surface, one Uint32 a pixel.
inline Uint32* ArgbRow(SDL_Surface* surface, int y) {
  return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) +
                                   static_cast<std::size_t>(y) * surface->pitch);
}

void StoreArgb(SDL_Surface* surface, int x, int y, std::uint32_t r, std::uint32_t g,
               std::uint32_t b, std::uint32_t a);
