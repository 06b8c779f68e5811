// SDL's BMP loader makes a surface of the size the header claims before it reads a pixel, so the
// header is measured against the bytes first: a few bytes must not cost a gigabyte.
#pragma once

#include <cstddef>
#include <string>

// Empty when the header is one SDL reads, its size within the kit's limit and, for uncompressed
// pixels, every row in the bytes; otherwise why the BMP is refused.
std::string CheckBmpHeader(const unsigned char* bytes, std::size_t size);
