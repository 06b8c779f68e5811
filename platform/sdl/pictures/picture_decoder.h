// Turns the bytes of a picture file into pixels, recognising the format by its content.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <string>

struct DecodedPicture {
  SDL_Surface* surface = nullptr;  // SDL_PIXELFORMAT_ARGB8888, owned by the caller; null on failure
  bool hasAlpha = false;           // false: pure black (0, 0, 0) is to be left out when drawn
  std::string format;              // "BMP", "PNG", "JPEG", "DDS", "BGRA", "TGA"
  std::string error;               // why it failed, for the kit's log
};

DecodedPicture DecodePicture(const unsigned char* bytes, std::size_t size);
