#include "png_colour_key.h"

#include "byte_order.h"

namespace {

constexpr std::size_t kHeaderAt = 8;  // the IHDR chunk, after the signature
constexpr std::size_t kHeaderDataSize = 13;
constexpr std::size_t kBitDepthAt = kHeaderAt + 8 + 8;
constexpr std::size_t kChunkFrame = 12;
constexpr unsigned char kGreyAlpha = 4;

// The CRC-32 that closes a PNG chunk, over its type and data.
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

bool IsWideGrey(const PngColourKey& key) {
  return key.colourType == kPngGrey && key.bitDepth == 16;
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
  unkeyed.insert(unkeyed.end(), bytes + png.keyAt + kChunkFrame + png.keySize, bytes + size);
  if (png.colourType == kPngGrey && png.bitDepth == 16) {
    unkeyed[kBitDepthAt] = 8;
    unkeyed[kBitDepthAt + 1] = kGreyAlpha;
    unsigned char* typeAndData = unkeyed.data() + kHeaderAt + 4;
    PutBe32(typeAndData + 4 + kHeaderDataSize, ChunkCrc(typeAndData, 4 + kHeaderDataSize));
  }
  return unkeyed;
}

void ApplyPngColourKey(SDL_Surface* surface, const PngColourKey& key) {
  const std::uint32_t red = AsDecoded(key.samples[0], key.bitDepth);
  const bool grey = key.colourType == kPngGrey;
  const std::uint32_t green = grey ? red : AsDecoded(key.samples[1], key.bitDepth);
  const std::uint32_t blue = grey ? red : AsDecoded(key.samples[2], key.bitDepth);
  auto* rows = static_cast<unsigned char*>(surface->pixels);
  for (int y = 0; y < surface->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(rows + static_cast<std::size_t>(y) * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      const std::uint32_t r = (row[x] >> 16) & 0xFF;
      const std::uint32_t g = (row[x] >> 8) & 0xFF;
      const std::uint32_t b = row[x] & 0xFF;
      const bool keyed = IsWideGrey(key) ? ((r << 8) | (row[x] >> 24)) == key.samples[0]
                                         : r == red && g == green && b == blue;
      row[x] = (row[x] & 0x00FFFFFFu) | (keyed ? 0u : 0xFF000000u);
    }
  }
}
