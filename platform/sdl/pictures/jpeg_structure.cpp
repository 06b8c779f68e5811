#include "jpeg_structure.h"

#include <cstring>

#include "argb_surface.h"
#include "byte_order.h"

namespace {

constexpr unsigned char kMarker = 0xFF;
constexpr unsigned char kStartOfScan = 0xDA;
constexpr unsigned char kEndOfImage = 0xD9;
constexpr unsigned char kAdobeSegment = 0xEE;  // APP14
constexpr std::size_t kFrameHeaderSize = 8;    // length, precision, height, width, components

// The start-of-frame markers C0 to CF, less DHT (C4), JPG (C8) and DAC (CC), which share the range.
bool IsStartOfFrame(unsigned char marker) {
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

bool HasNoLength(unsigned char marker) {
  return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8);  // TEM, RSTn, SOI
}

bool IsRestart(unsigned char marker) { return marker >= 0xD0 && marker <= 0xD7; }

// libjpeg reads arithmetic coding; stb_image, the Windows build's decoder, does not.
#ifdef _WIN32
constexpr bool kReadsArithmeticCoding = false;
#else
constexpr bool kReadsArithmeticCoding = true;
#endif

// Sequential (C0, C1, C9) and progressive (C2, CA) frames are read; lossless (C3, CB) and
// hierarchical (C5 to C7, CD to CF) ones are not.
std::string CheckFrame(const unsigned char* segment, std::size_t length) {
  const unsigned char marker = segment[1];
  if (length < kFrameHeaderSize) {
    return "JPEG frame header is too short";
  }
  const bool hierarchical = (marker & 0x04) != 0;
  const bool lossless = (marker & 0x03) == 0x03;
  const bool arithmetic = (marker & 0x08) != 0;
  if (hierarchical || lossless || (arithmetic && !kReadsArithmeticCoding)) {
    const char* coding = hierarchical ? "hierarchical" : lossless ? "lossless" : "arithmetic";
    return std::string("JPEG of ") + coding + " coding is not supported";
  }
  if (segment[4] != 8) {
    return "JPEG of " + std::to_string(segment[4]) + "-bit samples is not supported";
  }
  return CheckPictureSize(ReadBe16(segment + 7), ReadBe16(segment + 5));
}

// Past the entropy-coded data that follows a scan header: to the first marker that is neither a
// stuffed zero nor a restart, or to the end.
std::size_t SkipScanData(const unsigned char* bytes, std::size_t size, std::size_t at) {
  while (size - at >= 2 &&
         (bytes[at] != kMarker || bytes[at + 1] == 0 || IsRestart(bytes[at + 1]))) {
    ++at;
  }
  return at;
}

}  // namespace

JpegCheck CheckJpegStructure(const unsigned char* bytes, std::size_t size) {
  JpegCheck jpeg;
  bool framed = false;
  std::size_t at = 2;  // past the start-of-image marker
  while (jpeg.error.empty()) {
    if (size - at < 2) {
      jpeg.error = framed ? "JPEG is cut off before its end-of-image marker"
                          : "JPEG is cut off before its frame header";
      break;
    }
    if (bytes[at] != kMarker) {
      jpeg.error = "JPEG has no marker where a segment should start";
      break;
    }
    const unsigned char marker = bytes[at + 1];
    if (marker == kMarker) {  // fill bytes before a marker
      ++at;
      continue;
    }
    if (marker == kEndOfImage) {
      jpeg.error = framed ? "" : "JPEG ends before its frame header";
      jpeg.size = at + 2;
      break;
    }
    if (HasNoLength(marker)) {
      at += 2;
      continue;
    }
    const std::size_t length = size - at >= 4 ? ReadBe16(bytes + at + 2) : 0;
    if (length < 2 || length > size - at - 2) {
      jpeg.error = "JPEG segment runs past the end of the bytes";
    } else if (IsStartOfFrame(marker)) {
      jpeg.error = CheckFrame(bytes + at, length);
      framed = true;
    } else if (marker == kStartOfScan && !framed) {
      jpeg.error = "JPEG scan comes before its frame header";
    } else if (marker == kAdobeSegment && length >= 7 &&
               std::memcmp(bytes + at + 4, "Adobe", 5) == 0) {
      jpeg.adobe = true;
    }
    at += 2 + length;
    if (marker == kStartOfScan && jpeg.error.empty()) {
      at = SkipScanData(bytes, size, at);
    }
  }
  return jpeg;
}
