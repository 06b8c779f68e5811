// The one palette of all the art: a character names a colour.
#pragma once

#include <map>
#include <string>

#include "image.h"
#include "line_reader.h"

struct Palette {
  std::map<char, Rgba> colours;
};

// Lines "C RRGGBB description" or "C RRGGBBAA description"; alpha defaults to opaque.
Palette ReadPalette(const std::string& path);
// The colour of character c; a character the palette lacks is an error of reader's line.
Rgba ColourOf(const Palette& palette, char c, const CLineReader& reader);
