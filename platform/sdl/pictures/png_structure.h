// A walk over a PNG's chunks before libpng sees it: SDL2_image accepts a PNG whose end is cut off
// as long as the pixels are complete, never returns from one cut off inside its tRNS chunk, and
// decodes a grey PNG with a tRNS colour key wrongly.
#pragma once

#include <cstddef>
#include <string>

// Empty when the size is within the kit's limit and the chunks fit the bytes up to IEND,
// otherwise why the PNG is refused.
std::string CheckPngStructure(const unsigned char* bytes, std::size_t size);
