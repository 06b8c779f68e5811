// A walk over a JPEG's marker segments before libjpeg sees it: SDL2_image makes the whole
// picture of the size the frame header claims, and libjpeg fills whatever the data leaves out
// with grey, so a few bytes could claim any size.
#pragma once

#include <cstddef>
#include <string>

// Empty when the segments up to the frame header fit the bytes, its size is within the kit's
// limit and the bytes end with the end-of-image marker; otherwise why the JPEG is refused.
std::string CheckJpegStructure(const unsigned char* bytes, std::size_t size);
