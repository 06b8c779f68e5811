// SDL's BMP loader makes a surface of the size the header claims before it reads a pixel, so the
// header is measured against the bytes first: a few bytes must not cost a gigabyte.
#pragma once

#include <cstddef>
#include <string>

struct BmpCheck {
  // Empty when the header is one SDL reads, its size within the kit's limit and, for
  // uncompressed pixels, every row in the bytes; otherwise why the BMP is refused.
  std::string error;
  // The header gives the pixels an alpha mask (bit fields in a header that has room for one).
  // Without it the fourth byte of a 32-bit pixel is no alpha, whatever it holds.
  bool alphaMask = false;
};

BmpCheck CheckBmpHeader(const unsigned char* bytes, std::size_t size);
