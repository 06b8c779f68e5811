// A walk over a JPEG's marker segments and scans before libjpeg sees it: SDL2_image makes the
// whole picture of the size the frame header claims, and libjpeg fills whatever the data leaves
// out with grey, so a few bytes could claim any size.
#pragma once

#include <cstddef>
#include <string>

struct JpegCheck {
  // Empty when the segments fit the bytes up to the end-of-image marker, the frame is one that
  // both SDL2_image's decoders read (8-bit samples; baseline, extended or progressive Huffman
  // coding) and its size is within the kit's limit; otherwise why the JPEG is refused.
  std::string error;
  std::size_t size =
      0;               // the bytes up to the end-of-image marker; what follows is not the picture's
  bool adobe = false;  // an Adobe segment, whose four-channel pictures hold inverted CMYK
};

JpegCheck CheckJpegStructure(const unsigned char* bytes, std::size_t size);
