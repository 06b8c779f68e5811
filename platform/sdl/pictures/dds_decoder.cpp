/*
 * Decodes the first level of a DDS file into an ARGB8888 surface once ReadDdsHeader has accepted
 * it. Block-compressed data goes through squish into an RGBA buffer; plain pixels are split by the
 * header's channel masks.
 */
#include "dds_decoder.h"

#include <squish.h>

#include <bit>
#include <cstdint>
#include <vector>

#include "argb_surface.h"
#include "dds_header.h"

namespace {

std::uint32_t Channel(std::uint32_t pixel, std::uint32_t mask) {
  // Shifts the masked bits down to bit 0: pixel 0x00ff8000 with mask 0x0000ff00 gives 0x80. A zero
  // mask gives 0. Values are not rescaled, so a mask narrower than 8 bits never reaches 255.
  return mask == 0 ? 0 : (pixel & mask) >> std::countr_zero(mask);
}

void StorePlainPixels(const DdsLayout& layout, const unsigned char* data, SDL_Surface* surface) {
  for (int y = 0; y < layout.height; ++y) {
    for (int x = 0; x < layout.width; ++x) {
      const unsigned char* p = data + (std::size_t{layout.bytesPerPixel} * (y * layout.width + x));
      std::uint32_t pixel = 0;
      // The pixel's bytes are assembled little-endian.
      for (unsigned i = 0; i < layout.bytesPerPixel; ++i) {
        pixel |= std::uint32_t{p[i]} << (8 * i);
      }
      StoreArgb(surface, x, y, Channel(pixel, layout.redMask), Channel(pixel, layout.greenMask),
                Channel(pixel, layout.blueMask),
                layout.hasAlpha ? Channel(pixel, layout.alphaMask) : 0xFF);
    }
  }
}

void StoreBlockPixels(const DdsLayout& layout, const unsigned char* data, SDL_Surface* surface) {
  std::vector<unsigned char> rgba(std::size_t{4} * layout.width * layout.height);
  // squish writes R, G, B, A bytes, four a pixel, into a buffer of exactly width x height pixels.
  squish::DecompressImage(rgba.data(), layout.width, layout.height, data, layout.squishFlags);
  for (int y = 0; y < layout.height; ++y) {
    for (int x = 0; x < layout.width; ++x) {
      const unsigned char* p = rgba.data() + std::size_t{4} * (y * layout.width + x);
      StoreArgb(surface, x, y, p[0], p[1], p[2], p[3]);
    }
  }
}

}  // namespace

DecodedPicture DecodeDds(const unsigned char* bytes, std::size_t size) {
  DecodedPicture picture;
  const DdsLayout layout = ReadDdsHeader(bytes, size);
  if (!layout.error.empty()) {
    picture.error = layout.error;
    return picture;
  }
  picture.surface = NewArgbSurface(layout.width, layout.height, picture.error);
  if (picture.surface == nullptr) {
    return picture;
  }
  picture.hasAlpha = layout.hasAlpha;
  if (layout.squishFlags != 0) {
    StoreBlockPixels(layout, bytes + kDdsDataStart, picture.surface);
  } else {
    StorePlainPixels(layout, bytes + kDdsDataStart, picture.surface);
  }
  return picture;
}
