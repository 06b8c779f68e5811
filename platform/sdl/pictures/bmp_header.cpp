/*
 * Measures a BMP's headers against its byte count before SDL decodes it. CheckBmpLayout reads the
 * info header size and lets ReadSize pull width, height, depth and compression. It screens those
 * in CheckCompression, bounds the size and, for uncompressed data, requires every padded row to
 * lie in the file. CheckBmpHeader then reads whether bit-field pixels carry a nonzero alpha mask.
 */
#include "bmp_header.h"

#include <cstdint>

#include "argb_surface.h"
#include "byte_order.h"

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kDataOffsetAt = 10;
constexpr std::size_t kCoreHeaderSize = 12;  // the oldest header: 16-bit sides
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::size_t kOs2HeaderSize = 64;  // OS/2 2.x, whose compression 3 is Huffman coding
constexpr std::size_t kAlphaMaskAt = 52;    // in a header of 56 bytes or more

// Compression methods.
constexpr std::uint32_t kRgb = 0;
constexpr std::uint32_t kRle8 = 1;
constexpr std::uint32_t kRle4 = 2;
constexpr std::uint32_t kBitFields = 3;

struct BmpSize {
  std::int64_t width = 0;
  std::int64_t height = 0;  // negative for rows top down
  unsigned bitsPerPixel = 0;
  std::uint32_t compression = kRgb;
  std::size_t headerSize = 0;
};

BmpSize ReadSize(const unsigned char* header, std::size_t headerSize) {
  BmpSize bmp;
  bmp.headerSize = headerSize;
  // The core header holds unsigned 16-bit sides and no compression field, so compression stays
  // kRgb and height is never negative.
  if (headerSize == kCoreHeaderSize) {
    bmp.width = ReadLe16(header + 4);
    bmp.height = ReadLe16(header + 6);
    bmp.bitsPerPixel = ReadLe16(header + 10);
    return bmp;
  }
  // Read as signed 32-bit so the negative height of a top-down BMP survives.
  bmp.width = static_cast<std::int32_t>(ReadLe32(header + 4));
  bmp.height = static_cast<std::int32_t>(ReadLe32(header + 8));
  bmp.bitsPerPixel = ReadLe16(header + 14);
  bmp.compression = ReadLe32(header + 16);
  return bmp;
}

std::string CheckCompression(const BmpSize& bmp) {
  const bool runLength = bmp.compression == kRle8 || bmp.compression == kRle4;
  // Compression 3 means bit fields, except in the 64-byte OS/2 header.
  if (bmp.compression == kBitFields && bmp.headerSize == kOs2HeaderSize) {
    return "OS/2 BMP with Huffman coding is not supported";
  }
  if (!runLength && bmp.compression != kRgb && bmp.compression != kBitFields) {
    return "BMP compression " + std::to_string(bmp.compression) + " is not supported";
  }
  if (bmp.bitsPerPixel > 32) {
    return "BMP of " + std::to_string(bmp.bitsPerPixel) + " bits a pixel is not supported";
  }
  // RLE8 needs 8 bits a pixel and RLE4 needs 4; zero bits is refused for every method.
  if (bmp.bitsPerPixel == 0 || (bmp.compression == kRle8 && bmp.bitsPerPixel != 8) ||
      (bmp.compression == kRle4 && bmp.bitsPerPixel != 4)) {
    return "BMP of " + std::to_string(bmp.bitsPerPixel) + " bits a pixel and compression " +
           std::to_string(bmp.compression) + " is not sound";
  }
  return "";
}

std::string CheckBmpLayout(const unsigned char* bytes, std::size_t size) {
  if (size < kFileHeaderSize + 4) {
    return "shorter than a BMP header";
  }
  const std::size_t headerSize = ReadLe32(bytes + kFileHeaderSize);
  // Sizes from 13 to 39 are refused; 12, and anything from 40 up, pass.
  if (headerSize != kCoreHeaderSize && headerSize < kInfoHeaderSize) {
    return "BMP info header of " + std::to_string(headerSize) + " bytes is not supported";
  }
  // size is at least 18 here, so size - 14 cannot wrap.
  if (headerSize > size - kFileHeaderSize) {
    return "BMP is cut off inside its info header";
  }
  const BmpSize bmp = ReadSize(bytes + kFileHeaderSize, headerSize);
  if (std::string error = CheckCompression(bmp); !error.empty()) {
    return error;
  }
  if (bmp.width <= 0) {
    return "BMP of width " + std::to_string(bmp.width) + " has no pixels";
  }
  const auto width = static_cast<std::uint64_t>(bmp.width);
  // Negated in 64 bits, so even the most negative 32-bit height fits.
  const auto rows = static_cast<std::uint64_t>(bmp.height < 0 ? -bmp.height : bmp.height);
  if (std::string error = CheckPictureSize(width, rows); !error.empty()) {
    return error;
  }
  // Run-length data may skip any part of the picture, so its length says nothing of the size.
  if (bmp.compression == kRle8 || bmp.compression == kRle4) {
    return "";
  }
  // Rows are padded to 4 bytes. They start where the file header says, or right after the
  // headers when it points inside them.
  const std::uint64_t rowSize = (width * bmp.bitsPerPixel + 31) / 32 * 4;
  std::size_t dataStart = ReadLe32(bytes + kDataOffsetAt);
  if (dataStart < kFileHeaderSize + headerSize) {
    dataStart = kFileHeaderSize + headerSize;
  }
  // dataStart is compared first so that size - dataStart cannot wrap.
  return dataStart <= size && rowSize * rows <= size - dataStart ? "" : "BMP pixel data is cut off";
}

}  // namespace

BmpCheck CheckBmpHeader(const unsigned char* bytes, std::size_t size) {
  BmpCheck check;
  check.error = CheckBmpLayout(bytes, size);
  if (check.error.empty()) {
    const BmpSize bmp = ReadSize(bytes + kFileHeaderSize, ReadLe32(bytes + kFileHeaderSize));
    // The alpha mask sits at offset 52 of the info header, so it is read only from headers of 56
    // bytes or more.
    check.alphaMask = bmp.compression == kBitFields && bmp.headerSize >= kAlphaMaskAt + 4 &&
                      ReadLe32(bytes + kFileHeaderSize + kAlphaMaskAt) != 0;
  }
  return check;
}
