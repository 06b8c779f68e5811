/*
 * Rewrites a TGA whose header CheckTgaHeader has passed into bytes that SDL2_image reads right. It
 * copies the header and ID field, and expands any colour map to start at index 0 with 24- or
 * 32-bit entries. It clears the right-to-left bit, recording it so that MirrorRows can turn the
 * decoded rows round afterwards. It turns 16-bit grey-and-alpha pixels into 32-bit true colour and
 * copies all other pixel data unchanged. It does no bounds checks of its own and relies on the
 * header check for them.
 */
#include "tga_for_sdl.h"

#include <algorithm>
#include <cstdint>

#include "argb_surface.h"
#include "byte_order.h"

namespace {

constexpr std::size_t kHeaderSize = 18;
constexpr std::size_t kMapFirstAt = 3;
constexpr std::size_t kMapLengthAt = 5;
constexpr std::size_t kMapEntryBitsAt = 7;
constexpr std::size_t kDepthAt = 16;
constexpr std::size_t kDescriptorAt = 17;
constexpr unsigned char kRightToLeft = 0x10;
constexpr unsigned kGrey = 3;
constexpr unsigned kRunLength = 8;
constexpr unsigned kTrueColour = 2;

void PutLe16(unsigned char* at, unsigned value) {
  at[0] = value & 0xFF;
  at[1] = (value >> 8) & 0xFF;
}

// Spreads a 5-bit channel over 8 bits by repeating its top bits: 31 gives 248 | 7 = 255, 16 gives
// 128 | 4 = 132, and 0 stays 0.
unsigned Widen5(unsigned value) { return (value << 3) | (value >> 2); }

// The colour map from index 0 (the entries before the first one black), 24 bits an entry.
void AppendColourMap(const unsigned char* bytes, std::size_t mapAt,
                     std::vector<unsigned char>& out) {
  const unsigned first = ReadLe16(bytes + kMapFirstAt);
  const unsigned length = ReadLe16(bytes + kMapLengthAt);
  const unsigned entryBits = bytes[kMapEntryBitsAt];
  const unsigned entrySize = (entryBits + 7) / 8;
  // 15- and 16-bit entries take two bytes and become three; 24- and 32-bit entries keep their
  // size.
  const unsigned newSize = entrySize == 2 ? 3 : entrySize;
  // Padding for the indices before the first entry: a map from index 10 with 3-byte entries gets
  // 30 zero bytes ahead.
  out.insert(out.end(), std::size_t{first} * newSize, 0);
  for (unsigned i = 0; i < length; ++i) {
    const unsigned char* entry = bytes + mapAt + std::size_t{i} * entrySize;
    if (entrySize == 2) {
      const unsigned c = ReadLe16(entry);
      // Blue in the low five bits, then green, then red, written in that byte order as a 24-bit
      // entry; the top bit is dropped.
      out.insert(out.end(), {static_cast<unsigned char>(Widen5(c & 31)),
                             static_cast<unsigned char>(Widen5((c >> 5) & 31)),
                             static_cast<unsigned char>(Widen5((c >> 10) & 31))});
    } else {
      out.insert(out.end(), entry, entry + entrySize);
    }
  }
}

void AppendGreyAsColour(const unsigned char* pixel, std::vector<unsigned char>& out) {
  out.insert(out.end(), {pixel[0], pixel[0], pixel[0], pixel[1]});
}

// Grey-and-alpha pixels, raw or in run-length packets, as 32-bit colour pixels.
void AppendGreyPixels(const unsigned char* data, std::uint64_t pixels, bool runLength,
                      std::vector<unsigned char>& out) {
  std::size_t at = 0;
  while (pixels > 0) {
    std::uint64_t count = 1;
    bool repeated = false;
    if (runLength) {
      // The packet byte is copied as is, because its count and repeat bit mean the same for 32-bit
      // pixels.
      const unsigned packet = data[at++];
      out.push_back(packet);
      count = (packet & 0x7F) + 1;
      repeated = (packet & 0x80) != 0;
    }
    // A repeated packet stores one pixel and a raw packet stores count pixels, each two bytes of
    // grey then alpha.
    for (std::uint64_t i = 0; i < (repeated ? 1 : count); ++i, at += 2) {
      AppendGreyAsColour(data + at, out);
    }
    // The last packet may cover more than remain, so the count is capped and cannot wrap.
    pixels -= std::min(count, pixels);
  }
}

}  // namespace

TgaForSdl ToTgaForSdl(const unsigned char* bytes, std::size_t size, const TgaCheck& check) {
  TgaForSdl tga;
  std::vector<unsigned char>& out = tga.bytes;
  // bytes[0] is the ID field's length, so the copy keeps the header and that field.
  out.assign(bytes, bytes + kHeaderSize + bytes[0]);
  const unsigned type = bytes[2];
  const bool mapped = bytes[1] != 0;
  if (mapped) {
    // The source map starts right after the header and ID field, which is the output's size at
    // this point.
    AppendColourMap(bytes, out.size(), out);
    PutLe16(out.data() + kMapFirstAt, 0);
    // Entries now run from 0, so the length grows by the old first index, and the header check
    // keeps this at 256 or less.
    PutLe16(out.data() + kMapLengthAt,
            ReadLe16(bytes + kMapFirstAt) + ReadLe16(bytes + kMapLengthAt));
    // 32-bit entries are copied unchanged; all others were written as 24-bit.
    out[kMapEntryBitsAt] = bytes[kMapEntryBitsAt] == 32 ? 32 : 24;
  }
  tga.mirrored = (bytes[kDescriptorAt] & kRightToLeft) != 0;
  out[kDescriptorAt] &= ~kRightToLeft;
  if ((type & ~kRunLength) == kGrey && bytes[kDepthAt] == 16) {
    // The run-length bit is kept, since AppendGreyPixels copies the packets.
    out[2] = kTrueColour | (type & kRunLength);
    out[kDepthAt] = 32;
    AppendGreyPixels(bytes + check.dataStart, check.pixels, (type & kRunLength) != 0, out);
  } else {
    // Everything from the pixel data to the end of the bytes is copied unchanged.
    out.insert(out.end(), bytes + check.dataStart, bytes + size);
  }
  return tga;
}

void MirrorRows(SDL_Surface* surface) {
  for (int y = 0; y < surface->h; ++y) {
    Uint32* row = ArgbRow(surface, y);
    std::reverse(row, row + surface->w);
  }
}
