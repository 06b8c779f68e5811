// SDL2_image on libjpeg hands a four-channel (CMYK or YCCK) JPEG over as the raw C, M, Y and K
// bytes of a 32-bit surface, which read as blue, green, red and alpha.
#pragma once

#include <SDL.h>

// Turns those bytes of an ARGB8888 surface into the colours they stand for, opaque. `adobe`: the
// file has an Adobe segment, so its channels are stored inverted, as Adobe's tools write them.
void CmykToRgb(SDL_Surface* surface, bool adobe);
