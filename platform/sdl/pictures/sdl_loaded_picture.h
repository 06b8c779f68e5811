// Runs one of SDL's or SDL2_image's format loaders on file bytes and brings the result to ARGB8888.
#pragma once

#include <SDL.h>

#include <cstddef>

#include "picture_decoder.h"

using SdlLoader = SDL_Surface* (*)(SDL_RWops* source);

// The picture has alpha when the loader gives an alpha channel or a colour key (a PNG's tRNS,
// which becomes alpha 0); the alpha stays as decoded. Each format then decides what it keeps.
DecodedPicture LoadWithSdl(const unsigned char* bytes, std::size_t size, SdlLoader loader);

// For a file whose format gives no alpha: every pixel opaque, and hasAlpha false.
void DropAlpha(DecodedPicture& picture);
