// Lettering: a line of text set in the bitmap font, enlarged, coloured by row and outlined.
#pragma once

#include <string>
#include <vector>

#include "font.h"
#include "image.h"

struct LetterStyle {
  int scaleX = 1;
  int scaleY = 1;
  int gap = 1;   // font pixels between two glyphs
  int bold = 0;  // font pixels of ink added to the right of each stroke; each glyph widens by it
  Rgba outline;
  // The ink colour of each row, top down: one per glyph row, or one per pixel row of the
  // enlarged glyph for a finer gradient.
  std::vector<Rgba> rows;
};

// The text with a one-pixel outline all round its ink. Throws std::invalid_argument for a
// character that the font lacks or for rows that fit neither count.
Image Lettered(const Font& font, const LetterStyle& style, const std::string& text);
