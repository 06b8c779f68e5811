// TGA has no signature, so its 18-byte header is checked field by field, and the pixel data
// measured against the bytes, before SDL2_image is let near what may be any file at all.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

struct TgaCheck {
  std::string error;          // empty when the header is sound and the pixel data all there
  bool alphaBits = false;     // the header gives the pixels alpha bits
  std::size_t dataStart = 0;  // where the pixel data starts, past the ID and the colour map
  std::uint64_t pixels = 0;   // width x height
};

TgaCheck CheckTgaHeader(const unsigned char* bytes, std::size_t size);
