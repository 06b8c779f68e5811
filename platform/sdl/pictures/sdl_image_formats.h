// The formats that SDL and SDL2_image decode, each through its own loader only.
#pragma once

#include <cstddef>

#include "picture_decoder.h"
#include "tga_header.h"

DecodedPicture DecodeBmp(const unsigned char* bytes, std::size_t size);
DecodedPicture DecodePng(const unsigned char* bytes, std::size_t size);
DecodedPicture DecodeJpeg(const unsigned char* bytes, std::size_t size);

// For bytes whose header CheckTgaHeader has passed, with what it found.
DecodedPicture DecodeTga(const unsigned char* bytes, std::size_t size, const TgaCheck& check);
