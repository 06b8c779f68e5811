/*
 * Checks an 18-byte TGA header: the image type, the colour map, the pixel depth, the interleave
 * bits and the picture size. It then works out where the pixel data starts and how many pixels
 * there are, and checks that the raw data or the run-length packets fit the bytes. The first
 * failing check leaves its reason in error; on success, dataStart, pixels and alphaBits are filled
 * for ToTgaForSdl and DecodeTga.
 */
#include "tga_header.h"

#include <cstdint>

#include "argb_surface.h"
#include "byte_order.h"

namespace {

constexpr std::size_t kHeaderSize = 18;
constexpr unsigned kColourMapped = 1;
constexpr unsigned kTrueColour = 2;
constexpr unsigned kGrey = 3;
constexpr unsigned kRunLength = 8;
// The limit on the first index plus the length, so a map rebuilt from index 0 holds at most 256
// entries.
constexpr unsigned kMaxColourMapLength = 256;

bool IsTrueColourDepth(unsigned bits) {
  return bits == 15 || bits == 16 || bits == 24 || bits == 32;
}

// Grey pixels are 8 bits, or 16 with an alpha byte after the grey.
std::string CheckPixelDepth(unsigned kind, unsigned depth) {
  // Colour-mapped pixels must be 8-bit indices, so a type-1 file with 16-bit pixels is refused.
  if (kind == kTrueColour ? IsTrueColourDepth(depth)
                          : depth == 8 || (kind == kGrey && depth == 16)) {
    return "";
  }
  return "TGA of image type " + std::to_string(kind) + " cannot have " + std::to_string(depth) +
         "-bit pixels";
}

std::string CheckColourMap(unsigned kind, const unsigned char* header) {
  const unsigned mapType = header[1];
  const unsigned first = ReadLe16(header + 3);
  const unsigned length = ReadLe16(header + 5);
  if (mapType > 1) {
    return "TGA colour-map type " + std::to_string(mapType) + " is not 0 or 1";
  }
  if (mapType == 0 && kind == kColourMapped) {
    return "colour-mapped TGA without a colour map";
  }
  if (mapType == 0) {
    // Without a map, both the first index and the length must be 0.
    return first == 0 && length == 0 ? "" : "TGA without a colour map gives colour-map entries";
  }
  // A map from 250 with 10 entries gives 260 and is refused.
  if (length == 0 || first + length > kMaxColourMapLength || !IsTrueColourDepth(header[7])) {
    return "TGA colour map of " + std::to_string(length) + " entries from " +
           std::to_string(first) + ", " + std::to_string(header[7]) + " bits each, is not sound";
  }
  return "";
}

// Follows the run-length packets until they cover every pixel, each inside the bytes.
bool RunLengthDataFits(const unsigned char* data, std::size_t size, std::uint64_t pixels,
                       std::size_t pixelSize) {
  std::size_t at = 0;
  while (pixels > 0) {
    // Bytes run out while pixels remain.
    if (at == size) {
      return false;
    }
    const unsigned packet = data[at++];
    const std::uint64_t count = (packet & 0x7F) + 1;
    // Packet 0x85 repeats one pixel six times and stores one pixel; packet 0x05 stores six pixels,
    // so 6 * pixelSize bytes.
    const std::size_t packetBytes = (packet & 0x80) != 0 ? pixelSize : pixelSize * count;
    // Compared against what remains, so the sum cannot overflow.
    if (packetBytes > size - at) {
      return false;
    }
    at += packetBytes;
    pixels -= count < pixels ? count : pixels;
  }
  return true;
}

}  // namespace

TgaCheck CheckTgaHeader(const unsigned char* bytes, std::size_t size) {
  TgaCheck check;
  if (size < kHeaderSize) {
    check.error = "shorter than a TGA header";
    return check;
  }
  const unsigned type = bytes[2];
  // Drops the run-length bit, so types 9 to 11 are checked as 1 to 3.
  const unsigned kind = type & ~kRunLength;
  if (kind < kColourMapped || kind > kGrey) {
    check.error = "TGA image type " + std::to_string(type) + " is not supported";
    return check;
  }
  const unsigned depth = bytes[16];
  const unsigned descriptor = bytes[17];
  check.error = CheckColourMap(kind, bytes);
  if (check.error.empty()) {
    check.error = CheckPixelDepth(kind, depth);
  }
  // Bits 6 and 7 of the descriptor give the interleaving, and only 0 is read.
  if (check.error.empty() && (descriptor & 0xC0) != 0) {
    check.error = "interleaved TGA is not supported";
  }
  if (check.error.empty()) {
    check.error = CheckPictureSize(ReadLe16(bytes + 12), ReadLe16(bytes + 14));
  }
  if (!check.error.empty()) {
    return check;
  }
  // The map entries times the bytes per entry; bytes[1] can only be 0 or 1 after CheckColourMap.
  const std::size_t mapSize = bytes[1] == 0 ? 0 : ReadLe16(bytes + 5) * ((bytes[7] + 7u) / 8);
  // The pixels follow the header, the ID field and the colour map.
  check.dataStart = kHeaderSize + bytes[0] + mapSize;
  check.pixels = std::uint64_t{ReadLe16(bytes + 12)} * ReadLe16(bytes + 14);
  const std::size_t start = check.dataStart;
  const std::size_t pixelSize = (depth + 7) / 8;
  // start <= size comes first, so size - start cannot wrap; the raw size is multiplied in 64 bits.
  const bool fits = start <= size &&
                    ((type & kRunLength) != 0
                         ? RunLengthDataFits(bytes + start, size - start, check.pixels, pixelSize)
                         : check.pixels * pixelSize <= size - start);
  if (!fits) {
    check.error = "TGA pixel data is cut off";
    return check;
  }
  // The descriptor's low four bits count the alpha bits in each pixel.
  check.alphaBits = (descriptor & 0x0F) != 0;
  return check;
}
