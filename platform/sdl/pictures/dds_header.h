// Reads and checks a DDS file's 124-byte header: what its first level holds and where.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

struct DdsLayout {
  std::string error;  // empty when the first level can be decoded from the bytes present
  int width = 0;
  int height = 0;
  int squishFlags = 0;         // squish::kDxt1, kDxt3 or kDxt5 for block data, 0 for plain pixels
  unsigned bytesPerPixel = 0;  // plain pixels: 3 or 4
  std::uint32_t redMask = 0;
  std::uint32_t greenMask = 0;
  std::uint32_t blueMask = 0;
  std::uint32_t alphaMask = 0;  // 0 when the pixels carry no alpha
  bool hasAlpha = false;
  std::size_t dataSize = 0;  // bytes of the first level, which starts at kDdsDataStart
};

inline constexpr std::size_t kDdsDataStart = 4 + 124;

DdsLayout ReadDdsHeader(const unsigned char* bytes, std::size_t size);
