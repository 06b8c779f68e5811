// The bitmap font of the lettering: every glyph has the font's height and a width of its own.
#pragma once

#include <map>
#include <string>
#include <vector>

struct Glyph {
  int width = 0;
  std::vector<std::string> rows;  // '#' ink, '.' paper
};

struct Font {
  int height = 0;
  std::map<char, Glyph> glyphs;
};

// "height N" first, then for each glyph "glyph C" ("glyph space" for the space) and N rows.
Font ReadFont(const std::string& path);
