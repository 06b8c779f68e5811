// A grey or RGB PNG's tRNS chunk names one colour that is fully transparent. SDL2_image on
// libpng reads a grey one into pixels of the wrong layout and matches a 16-bit one against the
// wrong byte, so the kit takes the chunk out, has the rest decoded, and applies the key itself.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "png_structure.h"

struct PngColourKey {
  unsigned char colourType = 0;  // kPngGrey or kPngRgb
  unsigned char bitDepth = 0;
  std::uint32_t samples[3] = {};  // grey alone, or red, green and blue, at the file's depth
};

// True when the PNG's tRNS chunk is a colour key; `key` is then filled.
bool ReadPngColourKey(const unsigned char* bytes, const PngCheck& png, PngColourKey* key);

// The bytes to decode instead: the PNG without its tRNS chunk. A 16-bit grey PNG is also
// relabelled as 8-bit grey with alpha, which has the same bytes a pixel and so the same
// filtering, so that the decoder hands over the low byte of each sample (as alpha) too.
std::vector<unsigned char> PngWithoutColourKey(const unsigned char* bytes, std::size_t size,
                                               const PngCheck& png);

// On the ARGB8888 surface decoded from PngWithoutColourKey's bytes: the key's pixels get
// alpha 0, all others 255. A 16-bit RGB key is matched on the 8 bits a channel that the
// decoders keep.
void ApplyPngColourKey(SDL_Surface* surface, const PngColourKey& key);
