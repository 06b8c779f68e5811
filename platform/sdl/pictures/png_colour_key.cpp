#include "png_colour_key.h"

#include "argb_surface.h"
#include "byte_order.h"

namespace {

// IHDR's bit depth, past the chunk's length and type and the width and height.
constexpr std::size_t kBitDepthAt = kPngSignatureSize + 8 + 8;
constexpr unsigned char kGreyAlpha = 4;

// The CRC-32 that closes a PNG chunk, over its type and data; here, as the Windows build has no
// zlib.
std::uint32_t ChunkCrc(const unsigned char* typeAndData, std::size_t size) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < size; ++i) {
    crc ^= typeAndData[i];
    for (int bit = 0; bit < 8; ++bit) {
      crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
  }
  return ~crc;
}

void PutBe32(unsigned char* at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) {
    at[i] = static_cast<unsigned char>(value >> (24 - 8 * i));
  }
}

bool IsWideGrey(unsigned char colourType, unsigned char bitDepth) {
  return colourType == kPngGrey && bitDepth == 16;
}

// What the decoders make of a sample of `depth` bits: 1, 2 and 4 bits scaled up to 8, 16 bits
// cut to their high byte.
std::uint32_t AsDecoded(std::uint32_t sample, unsigned depth) {
  if (depth == 16) {
    return sample >> 8;
  }
  const std::uint32_t largest = (1u << depth) - 1;
  return sample > largest ? 0x100 : sample * (255 / largest);  // past the depth: matches nothing
}

}  // namespace

bool ReadPngColourKey(const unsigned char* bytes, const PngCheck& png, PngColourKey* key) {
  if (png.keyAt == 0 || (png.colourType != kPngGrey && png.colourType != kPngRgb)) {
    return false;
  }
  key->colourType = png.colourType;
  key->bitDepth = png.bitDepth;
  const unsigned char* data = bytes + png.keyAt + 8;
  for (std::size_t i = 0; i < png.keySize / 2; ++i) {
    key->samples[i] = ReadBe16(data + 2 * i);
  }
  return true;
}

std::vector<unsigned char> PngWithoutColourKey(const unsigned char* bytes, std::size_t size,
                                               const PngCheck& png) {
  std::vector<unsigned char> unkeyed(bytes, bytes + png.keyAt);
  unkeyed.insert(unkeyed.end(), bytes + png.keyAt + kPngChunkFrame + png.keySize, bytes + size);
  if (IsWideGrey(png.colourType, png.bitDepth)) {
    unkeyed[kBitDepthAt] = 8;
    unkeyed[kBitDepthAt + 1] = kGreyAlpha;
    unsigned char* typeAndData = unkeyed.data() + kPngSignatureSize + 4;
    PutBe32(typeAndData + 4 + kPngHeaderDataSize, ChunkCrc(typeAndData, 4 + kPngHeaderDataSize));
  }
  return unkeyed;
}

void ApplyPngColourKey(SDL_Surface* surface, const PngColourKey& key) {
  const std::uint32_t red = AsDecoded(key.samples[0], key.bitDepth);
  const bool grey = key.colourType == kPngGrey;
  const std::uint32_t green = grey ? red : AsDecoded(key.samples[1], key.bitDepth);
  const std::uint32_t blue = grey ? red : AsDecoded(key.samples[2], key.bitDepth);
  for (int y = 0; y < surface->h; ++y) {
    Uint32* row = ArgbRow(surface, y);
    for (int x = 0; x < surface->w; ++x) {
      const std::uint32_t r = (row[x] >> 16) & 0xFF;
      const std::uint32_t g = (row[x] >> 8) & 0xFF;
      const std::uint32_t b = row[x] & 0xFF;
      const bool keyed = IsWideGrey(key.colourType, key.bitDepth)
                             ? ((r << 8) | (row[x] >> 24)) == key.samples[0]
                             : r == red && g == green && b == blue;
      row[x] = (row[x] & 0x00FFFFFFu) | (keyed ? 0u : 0xFF000000u);
    }
  }
}
