// Runs one of SDL's or SDL2_image's format loaders on file bytes and brings the result to ARGB8888.
#pragma once

#include <SDL.h>

#include <cstddef>

#include "picture_decoder.h"

using SdlLoader = SDL_Surface* (*)(SDL_RWops* source);

// The picture has alpha when the loader gives an alpha channel or a colour key (a PNG's tRNS) and
// `allowAlpha` is set; the colour key becomes alpha 0. Without alpha every pixel comes out opaque.
DecodedPicture LoadWithSdl(const unsigned char* bytes, std::size_t size, SdlLoader loader,
                           bool allowAlpha);
