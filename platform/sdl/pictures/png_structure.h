// A walk over a PNG's chunks before libpng sees it: SDL2_image accepts a PNG whose end is cut off
// as long as the pixels are complete, and never returns from one cut off inside its tRNS chunk.
#pragma once

#include <cstddef>
#include <string>

inline constexpr std::size_t kPngSignatureSize = 8;  // the IHDR chunk comes right after it
inline constexpr std::size_t kPngChunkFrame = 12;    // length, type and CRC around the data
inline constexpr std::size_t kPngHeaderDataSize = 13;

inline constexpr unsigned char kPngGrey = 0;
inline constexpr unsigned char kPngRgb = 2;
inline constexpr unsigned char kPngPalette = 3;

struct PngCheck {
  // Empty when the size is within the kit's limit and the chunks fit the bytes up to IEND,
  // otherwise why the PNG is refused.
  std::string error;
  unsigned char colourType = 0;
  unsigned char bitDepth = 0;
  std::size_t keyAt = 0;    // where the tRNS chunk starts (its length), 0 when there is none
  std::size_t keySize = 0;  // the bytes of its data
};

PngCheck CheckPngStructure(const unsigned char* bytes, std::size_t size);
