// The kit's raw format: "BGRA", width and height as little-endian 32-bit, then the pixels'
// B, G, R, A bytes, rows top down. The size must match exactly.
#pragma once

#include <cstddef>

#include "picture_decoder.h"

DecodedPicture DecodeBgra(const unsigned char* bytes, std::size_t size);
