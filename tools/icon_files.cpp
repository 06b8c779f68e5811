/*
 * Writes the icon art in two forms: a C++ header listing its RGBA bytes, and an ICO file. SaveIco
 * lays out a 6-byte directory, then one 16-byte entry per image, then each image's bitmap in the
 * same order, so each entry's offset is the running sum of the bitmap sizes before it. BitmapBytes
 * feeds both the entry's size and PutBitmap's header, so the two always agree.
 */
#include "icon_files.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "little_endian.h"

namespace {

constexpr std::uint32_t kDirectoryBytes = 6;
constexpr std::uint32_t kEntryBytes = 16;
constexpr std::uint32_t kBitmapHeaderBytes = 40;

// Each mask row holds one bit a pixel, padded to a whole 32-bit word: width 16 gives (16 + 31) /
// 32 * 4 = 4 bytes, width 48 gives 8.
std::uint32_t MaskRowBytes(const Image& image) { return (image.width + 31) / 32 * 4; }

std::uint32_t BitmapBytes(const Image& image) {
  // For 16 x 16: 40 + 16 * 16 * 4 + 4 * 16 = 1128 bytes.
  return kBitmapHeaderBytes + image.width * image.height * 4 + MaskRowBytes(image) * image.height;
}

// An icon bitmap: its header counts the colour rows and the mask rows together, both bottom up.
void PutBitmap(std::vector<std::uint8_t>& bytes, const Image& image) {
  PutU32(bytes, kBitmapHeaderBytes);
  PutU32(bytes, static_cast<std::uint32_t>(image.width));
  PutU32(bytes, static_cast<std::uint32_t>(image.height * 2));
  PutU16(bytes, 1);   // planes
  PutU16(bytes, 32);  // bits a pixel
  PutU32(bytes, 0);   // no compression
  PutU32(bytes, BitmapBytes(image) - kBitmapHeaderBytes);
  for (int k = 0; k < 4; ++k) {
    PutU32(bytes, 0);  // resolution and colour table: none
  }
  for (int y = image.height - 1; y >= 0; --y) {
    for (int x = 0; x < image.width; ++x) {
      const Rgba& pixel = PixelAt(image, x, y);
      // Each pixel is stored blue, green, red, alpha.
      bytes.insert(bytes.end(), {pixel.b, pixel.g, pixel.r, pixel.a});
    }
  }
  for (int y = image.height - 1; y >= 0; --y) {
    std::vector<std::uint8_t> row(MaskRowBytes(image), 0);
    for (int x = 0; x < image.width; ++x) {
      if (PixelAt(image, x, y).a == 0) {
        // A set mask bit marks a fully transparent pixel; the leftmost pixel of each byte takes
        // its top bit.
        row[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
      }
    }
    bytes.insert(bytes.end(), row.begin(), row.end());
  }
}

}  // namespace

void SaveIconHeader(const Image& icon, const std::string& path) {
  std::ofstream file(path, std::ios::trunc);
  file << "// Made by the build from data/icon.sheet.\n#pragma once\n\n"
       << "constexpr int kIconWidth = " << icon.width << ";\n"
       << "constexpr int kIconHeight = " << icon.height << ";\n"
       << "// RGBA, 4 bytes a pixel, rows top down.\n"
       << "constexpr unsigned char kIconPixels[] = {\n";
  for (int y = 0; y < icon.height; ++y) {
    for (int x = 0; x < icon.width; ++x) {
      const Rgba& pixel = PixelAt(icon, x, y);
      char text[32];
      // Four pixels go on each output line; the first of them gets three extra spaces, so with the
      // ' ' below each line starts with four.
      std::snprintf(text, sizeof text, "%s0x%02x, 0x%02x, 0x%02x, 0x%02x,", x % 4 == 0 ? "   " : "",
                    pixel.r, pixel.g, pixel.b, pixel.a);
      file << ' ' << text << (x % 4 == 3 ? "\n" : "");
    }
  }
  file << "};\n";
  if (!file) {
    throw std::runtime_error(path + ": cannot be written");
  }
}

void SaveIco(const std::vector<Image>& sizes, const std::string& path) {
  std::vector<std::uint8_t> bytes;
  PutU16(bytes, 0);
  PutU16(bytes, 1);  // an icon, not a cursor
  PutU16(bytes, static_cast<std::uint16_t>(sizes.size()));
  // The first bitmap starts after the directory and all the entries: with three sizes, 6 + 16 * 3
  // = 54.
  std::uint32_t offset = kDirectoryBytes + kEntryBytes * static_cast<std::uint32_t>(sizes.size());
  for (const Image& image : sizes) {
    if (image.width > 255 || image.height > 255) {
      throw std::invalid_argument(path + ": an icon of more than 255 pixels");
    }
    bytes.insert(bytes.end(), {static_cast<std::uint8_t>(image.width),
                               static_cast<std::uint8_t>(image.height), 0, 0});
    PutU16(bytes, 1);   // planes
    PutU16(bytes, 32);  // bits a pixel
    PutU32(bytes, BitmapBytes(image));
    PutU32(bytes, offset);
    offset += BitmapBytes(image);
  }
  for (const Image& image : sizes) {
    PutBitmap(bytes, image);
  }
  WriteBytes(bytes, path);
}
