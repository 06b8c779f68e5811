// The formats that SDL and SDL2_image decode, each through its own loader only.
#pragma once

#include <cstddef>

#include "picture_decoder.h"

DecodedPicture DecodeBmp(const unsigned char* bytes, std::size_t size);
DecodedPicture DecodePng(const unsigned char* bytes, std::size_t size);
DecodedPicture DecodeJpeg(const unsigned char* bytes, std::size_t size);

// For bytes whose header CheckTgaHeader has passed; `alphaBits` as it found them.
DecodedPicture DecodeTga(const unsigned char* bytes, std::size_t size, bool alphaBits);
