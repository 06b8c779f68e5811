/*
 * Turns the kit's raw BGRA format into an ARGB8888 surface. Width and height are checked against
 * the limit and against the exact file length before any surface is made.
 */
#include "bgra_decoder.h"

#include <cstdint>

#include "argb_surface.h"
#include "byte_order.h"

namespace {

constexpr std::size_t kHeaderSize = 12;

}  // namespace

DecodedPicture DecodeBgra(const unsigned char* bytes, std::size_t size) {
  DecodedPicture picture;
  if (size < kHeaderSize) {
    picture.error = "BGRA header is cut off";
    return picture;
  }
  const std::uint32_t width = ReadLe32(bytes + 4);
  const std::uint32_t height = ReadLe32(bytes + 8);
  picture.error = CheckPictureSize(width, height);
  if (!picture.error.empty()) {
    return picture;
  }
  // Computed in 64 bits so the product cannot overflow. Example: 2 x 3 needs 12 + 24 = 36 bytes,
  // and a file of 35 or 37 is refused.
  const std::uint64_t expected = kHeaderSize + std::uint64_t{4} * width * height;
  if (expected != size) {
    picture.error = "BGRA picture of " + std::to_string(width) + " x " + std::to_string(height) +
                    " takes " + std::to_string(expected) + " bytes, the file has " +
                    std::to_string(size);
    return picture;
  }
  picture.surface =
      NewArgbSurface(static_cast<int>(width), static_cast<int>(height), picture.error);
  if (picture.surface == nullptr) {
    return picture;
  }
  picture.hasAlpha = true;
  const unsigned char* p = bytes + kHeaderSize;
  for (int y = 0; y < picture.surface->h; ++y) {
    for (int x = 0; x < picture.surface->w; ++x, p += 4) {
      // The file's B, G, R, A bytes are reordered into StoreArgb's R, G, B, A arguments.
      StoreArgb(picture.surface, x, y, p[2], p[1], p[0], p[3]);
    }
  }
  return picture;
}
