// TGA has no signature, so its 18-byte header is checked field by field, and the pixel data
// measured against the bytes, before SDL2_image is let near what may be any file at all.
#pragma once

#include <cstddef>
#include <string>

struct TgaCheck {
  std::string error;       // empty when the header is sound and the pixel data all there
  bool alphaBits = false;  // the header gives the pixels alpha bits
};

TgaCheck CheckTgaHeader(const unsigned char* bytes, std::size_t size);
