// SDL2_image's TGA loader reads some valid files wrongly or not at all: colour maps that start
// past index 0 or hold 15- and 16-bit entries (which it does not widen to 8 bits a channel),
// rows stored right to left, and grey pixels with alpha. The kit hands it the same picture in a
// form it reads right.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <vector>

#include "tga_header.h"

struct TgaForSdl {
  std::vector<unsigned char> bytes;
  bool mirrored = false;  // stored right to left: the decoded rows are to be turned round
};

// For bytes whose header CheckTgaHeader has passed, with what it found: a colour map from index 0
// with 24-bit entries, rows left to right, and grey with alpha as 32-bit true colour.
TgaForSdl ToTgaForSdl(const unsigned char* bytes, std::size_t size, const TgaCheck& check);

// Turns every row of an ARGB8888 surface round.
void MirrorRows(SDL_Surface* surface);
