// The first level of a DDS picture: plain 24/32-bit pixels by their channel masks, or DXT blocks.
#pragma once

#include <cstddef>

#include "picture_decoder.h"

DecodedPicture DecodeDds(const unsigned char* bytes, std::size_t size);
