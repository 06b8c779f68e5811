#include "png_structure.h"

#include <cstring>

#include "argb_surface.h"
#include "byte_order.h"

namespace {

constexpr std::size_t kSignatureSize = 8;
constexpr std::size_t kChunkFrame = 12;  // length, type and CRC around the data
constexpr std::size_t kHeaderDataSize = 13;
constexpr unsigned char kGreyColourType = 0;

bool IsChunk(const unsigned char* chunk, const char* type) {
  return std::memcmp(chunk + 4, type, 4) == 0;
}

}  // namespace

std::string CheckPngStructure(const unsigned char* bytes, std::size_t size) {
  const std::size_t firstEnd = kSignatureSize + kChunkFrame + kHeaderDataSize;
  if (size < firstEnd || !IsChunk(bytes + kSignatureSize, "IHDR") ||
      ReadBe32(bytes + kSignatureSize) != kHeaderDataSize) {
    return "PNG does not start with a complete IHDR chunk";
  }
  const unsigned char* header = bytes + kSignatureSize + 8;
  if (std::string error = CheckPictureSize(ReadBe32(header), ReadBe32(header + 4));
      !error.empty()) {
    return error;
  }
  const unsigned char colourType = header[9];
  std::size_t at = kSignatureSize;
  while (size - at >= kChunkFrame) {
    const unsigned char* chunk = bytes + at;
    const std::size_t length = ReadBe32(chunk);
    if (length > size - at - kChunkFrame) {
      break;
    }
    if (IsChunk(chunk, "IEND")) {
      return "";
    }
    if (IsChunk(chunk, "tRNS") && colourType == kGreyColourType) {
      return "grey PNG with a tRNS colour key is not supported (save it with an alpha channel)";
    }
    at += kChunkFrame + length;
  }
  return "PNG is cut off before its IEND chunk";
}
