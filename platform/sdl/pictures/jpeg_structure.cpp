#include "jpeg_structure.h"

#include "argb_surface.h"
#include "byte_order.h"

namespace {

constexpr unsigned char kMarker = 0xFF;
constexpr unsigned char kStartOfScan = 0xDA;
constexpr unsigned char kEndOfImage = 0xD9;
constexpr std::size_t kFrameHeaderSize = 8;  // length, precision, height, width, components

// The start-of-frame markers C0 to CF, less DHT (C4), JPG (C8) and DAC (CC), which share the range.
bool IsStartOfFrame(unsigned char marker) {
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

bool HasNoLength(unsigned char marker) {
  return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8);  // TEM, RSTn, SOI
}

}  // namespace

std::string CheckJpegStructure(const unsigned char* bytes, std::size_t size) {
  if (size < 4 || bytes[size - 2] != kMarker || bytes[size - 1] != kEndOfImage) {
    return "JPEG does not end with its end-of-image marker";
  }
  std::size_t at = 2;  // past the start-of-image marker
  while (size - at >= 4) {
    if (bytes[at] != kMarker) {
      return "JPEG has no marker where a segment should start";
    }
    const unsigned char marker = bytes[at + 1];
    if (marker == kMarker) {  // fill bytes before a marker
      ++at;
      continue;
    }
    if (marker == kEndOfImage) {
      return "JPEG ends before its frame header";
    }
    if (HasNoLength(marker)) {
      at += 2;
      continue;
    }
    const std::size_t length = ReadBe16(bytes + at + 2);
    if (length < 2 || length > size - at - 2) {
      return "JPEG segment runs past the end of the bytes";
    }
    if (IsStartOfFrame(marker)) {
      if (length < kFrameHeaderSize) {
        return "JPEG frame header is too short";
      }
      return CheckPictureSize(ReadBe16(bytes + at + 7), ReadBe16(bytes + at + 5));
    }
    if (marker == kStartOfScan) {
      return "JPEG scan comes before its frame header";
    }
    at += 2 + length;
  }
  return "JPEG is cut off before its frame header";
}
