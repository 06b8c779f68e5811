/*
 * Walks a PNG's chunks from IHDR up to IEND. It checks that IHDR is complete and holds 13 bytes,
 * and that the picture size is within the limit. It records the bit depth and colour type, and
 * where the tRNS chunk starts and how large it is. It refuses a second tRNS chunk, one whose size
 * does not fit the colour type, and bytes that end before IEND.
 */
#include "png_structure.h"

#include <cstring>

#include "argb_surface.h"
#include "byte_order.h"

namespace {

constexpr std::size_t kMaxPaletteSize = 256;

bool IsChunk(const unsigned char* chunk, const char* type) {
  return std::memcmp(chunk + 4, type, 4) == 0;
}

// A colour key is one sample for grey, three for RGB, each two bytes; a palette's is an alpha
// for each of at most 256 entries. Other colour types have an alpha channel instead.
bool KeyFits(unsigned char colourType, std::size_t keySize) {
  switch (colourType) {
    case kPngGrey:
      return keySize == 2;
    case kPngRgb:
      return keySize == 6;
    case kPngPalette:
      return keySize <= kMaxPaletteSize;
  }
  // Other colour types accept a tRNS of any size here, and ReadPngColourKey ignores them.
  return true;
}

}  // namespace

PngCheck CheckPngStructure(const unsigned char* bytes, std::size_t size) {
  PngCheck png;
  // 8 + 12 + 13 = 33 bytes: the signature and a full IHDR chunk.
  const std::size_t firstEnd = kPngSignatureSize + kPngChunkFrame + kPngHeaderDataSize;
  if (size < firstEnd || !IsChunk(bytes + kPngSignatureSize, "IHDR") ||
      ReadBe32(bytes + kPngSignatureSize) != kPngHeaderDataSize) {
    png.error = "PNG does not start with a complete IHDR chunk";
    return png;
  }
  const unsigned char* header = bytes + kPngSignatureSize + 8;
  png.error = CheckPictureSize(ReadBe32(header), ReadBe32(header + 4));
  if (!png.error.empty()) {
    return png;
  }
  png.bitDepth = header[8];
  png.colourType = header[9];
  std::size_t at = kPngSignatureSize;
  // The walk starts again at IHDR, so that chunk is stepped over like any other.
  while (size - at >= kPngChunkFrame) {
    const unsigned char* chunk = bytes + at;
    const std::size_t length = ReadBe32(chunk);
    // A length past the remaining bytes ends the walk as cut off. Because size - at is at least 12
    // here, the subtraction cannot wrap.
    if (length > size - at - kPngChunkFrame) {
      break;
    }
    if (IsChunk(chunk, "IEND")) {
      return png;
    }
    if (IsChunk(chunk, "tRNS")) {
      // keyAt != 0 reliably marks a duplicate, since no chunk starts before offset 8.
      if (png.keyAt != 0 || !KeyFits(png.colourType, length)) {
        png.error = "PNG tRNS chunk of " + std::to_string(length) +
                    " bytes does not fit its colour type " + std::to_string(png.colourType);
        return png;
      }
      png.keyAt = at;
      png.keySize = length;
    }
    at += kPngChunkFrame + length;
  }
  png.error = "PNG is cut off before its IEND chunk";
  return png;
}
