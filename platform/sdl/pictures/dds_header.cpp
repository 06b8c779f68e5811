/*
 * Reads the 124-byte DDS header that follows the 4-byte signature into a DdsLayout for the first
 * level: its size, and either its DXT block kind (as squish flags) or a plain 24- or 32-bit RGB
 * layout with one byte per channel. ReadDdsHeader checks the header and pixel-format size fields
 * first, then the picture size, then branches on the FourCC flag to SquishFlagsOf or
 * ReadPlainFormat. Last, it checks that the level's bytes fit after kDdsDataStart. A failure
 * leaves its reason in layout.error, and fields set before it may stay filled, so callers go by
 * error alone.
 */
#include "dds_header.h"

#include <squish.h>

#include <bit>
#include <cstring>

#include "argb_surface.h"
#include "byte_order.h"

namespace {

// The value the header's own size field must hold.
constexpr std::uint32_t kHeaderSize = 124;
constexpr std::uint32_t kPixelFormatSize = 32;
// Bits of the pixel format's flags field.
constexpr std::uint32_t kAlphaPixels = 0x1;
constexpr std::uint32_t kFourCc = 0x4;
constexpr std::uint32_t kRgb = 0x40;

// Offsets from the start of the file, the 4-byte signature included.
constexpr std::size_t kHeaderSizeAt = 4;
// Read only after the size check, so all of them lie inside the first kDdsDataStart bytes.
constexpr std::size_t kHeightAt = 12;
constexpr std::size_t kWidthAt = 16;
constexpr std::size_t kPixelFormatAt = 76;

struct Compression {
  const char* fourCc;
  int squishFlags;
};

constexpr Compression kCompressions[] = {
    {"DXT1", squish::kDxt1}, {"DXT3", squish::kDxt3}, {"DXT5", squish::kDxt5}};

// Returns 0 when the FourCC is none of the three, and the caller treats 0 as refused.
int SquishFlagsOf(const unsigned char* fourCc) {
  for (const Compression& compression : kCompressions) {
    // Exactly four bytes are compared, so the FourCC needs no terminating zero.
    if (std::memcmp(fourCc, compression.fourCc, 4) == 0) {
      return compression.squishFlags;
    }
  }
  return 0;
}

// Each channel is 8 bits somewhere inside the pixel, or absent.
bool IsByteMask(std::uint32_t mask, unsigned bitCount) {
  if (mask == 0) {
    return true;
  }
  // A 32-bit pixel is tested apart because shifting a 32-bit value by 32 is undefined. For a
  // 24-bit pixel, mask 0xFF000000 fails here because it lies above the pixel.
  const bool insidePixel = bitCount == 32 || (mask >> bitCount) == 0;
  // Shifted down to its lowest set bit, the mask must be exactly eight ones: 0x00FF0000 gives 0xFF
  // and passes, while 0x0000FFF0 gives 0xFFF and fails.
  return insidePixel && (mask >> std::countr_zero(mask)) == 0xFF;
}

void ReadPlainFormat(const unsigned char* format, std::uint32_t flags, DdsLayout& layout) {
  // The pixel format holds its flags at 4, its FourCC at 8, its bit count at 12 and the red,
  // green, blue and alpha masks from 16.
  const std::uint32_t bitCount = ReadLe32(format + 12);
  if ((flags & kRgb) == 0 || (bitCount != 24 && bitCount != 32)) {
    layout.error = "DDS pixel format (flags " + std::to_string(flags) + ", " +
                   std::to_string(bitCount) + " bits) is not 24- or 32-bit RGB";
    return;
  }
  layout.bytesPerPixel = bitCount / 8;
  layout.redMask = ReadLe32(format + 16);
  layout.greenMask = ReadLe32(format + 20);
  layout.blueMask = ReadLe32(format + 24);
  // Alpha counts only when the flag is set and the mask is nonzero; otherwise alphaMask stays 0,
  // which IsByteMask accepts as absent.
  layout.hasAlpha = (flags & kAlphaPixels) != 0 && ReadLe32(format + 28) != 0;
  layout.alphaMask = layout.hasAlpha ? ReadLe32(format + 28) : 0;
  for (std::uint32_t mask : {layout.redMask, layout.greenMask, layout.blueMask, layout.alphaMask}) {
    if (!IsByteMask(mask, bitCount)) {
      layout.error = "DDS channel mask " + std::to_string(mask) + " is not 8 bits of the pixel";
      return;
    }
  }
  // For example, 32-bit pixels at 100 by 50 give 4 * 100 * 50 = 20000 bytes.
  layout.dataSize = std::size_t{layout.bytesPerPixel} * layout.width * layout.height;
}

}  // namespace

DdsLayout ReadDdsHeader(const unsigned char* bytes, std::size_t size) {
  DdsLayout layout;
  // The size is checked first, so the two fields read next lie inside the bytes.
  if (size < kDdsDataStart || ReadLe32(bytes + kHeaderSizeAt) != kHeaderSize ||
      ReadLe32(bytes + kPixelFormatAt) != kPixelFormatSize) {
    layout.error = "DDS header is cut off or of the wrong size";
    return layout;
  }
  const std::uint32_t width = ReadLe32(bytes + kWidthAt);
  const std::uint32_t height = ReadLe32(bytes + kHeightAt);
  layout.error = CheckPictureSize(width, height);
  if (!layout.error.empty()) {
    return layout;
  }
  layout.width = static_cast<int>(width);
  layout.height = static_cast<int>(height);
  const unsigned char* format = bytes + kPixelFormatAt;
  const std::uint32_t flags = ReadLe32(format + 4);
  if ((flags & kFourCc) != 0) {
    layout.squishFlags = SquishFlagsOf(format + 8);
    if (layout.squishFlags == 0) {
      layout.error = "DDS compression \"" +
                     std::string(reinterpret_cast<const char*>(format + 8), 4) +
                     "\" is not DXT1, DXT3 or DXT5";
      return layout;
    }
    // Block data is always reported as having alpha, whatever the DXT kind.
    layout.hasAlpha = true;
    layout.dataSize = static_cast<std::size_t>(
        squish::GetStorageRequirements(layout.width, layout.height, layout.squishFlags));
  } else {
    ReadPlainFormat(format, flags, layout);
  }
  // This subtraction cannot wrap, because size was checked to be at least kDdsDataStart.
  if (layout.error.empty() && layout.dataSize > size - kDdsDataStart) {
    layout.error = "DDS pixel data is cut off";
  }
  return layout;
}
