// A picture sheet described as text: its size, then pixel art, panels and lettering placed on it.
#pragma once

#include <string>

#include "font.h"
#include "image.h"
#include "palette.h"

// Commands, one a line ('#' starts a comment line), colours named by palette characters:
//   size W H                              the sheet, first of all
//   style NAME SCALEX SCALEY GAP BOLD OUTLINE ROWS
//                                         a letter style (see LetterStyle); ROWS the ink colour
//                                         of each row, top down
//   panel X Y W H RINGS                   a box with cut corners: RINGS from the edge inwards,
//                                         the last colour filling the middle
//   text X Y W H STYLE WORDS...           the words centred in the rectangle
//   art X Y W H                           followed by H rows of W palette characters
// Later commands draw over earlier ones. Anything that does not fit its place is an error.
Image ReadSheet(const std::string& path, const Palette& palette, const Font& font);
