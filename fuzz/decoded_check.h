// What every decoded picture must satisfy, whatever bytes it came from.
#pragma once

#include "picture_decoder.h"

// Aborts (a finding) when the result contradicts itself or the kit's limits: a surface with an
// error or without one, another pixel format, a side over the kit's limit, a pitch too small. Reads
// every pixel, so that a buffer smaller than its size says trips AddressSanitizer. Frees the
// surface.
void CheckAndFree(DecodedPicture& picture);
