/*
 * Parses the bitmap font source with CLineReader: a "height N" command sets the row count, and
 * each later "glyph C" command is followed by exactly N art rows, read with NextRow so that rows
 * starting with '#' are not skipped as comments. A later glyph for the same character replaces the
 * earlier one in the map.
 */
#include "font.h"

#include "line_reader.h"

namespace {

Glyph ReadGlyph(CLineReader& reader, int height) {
  Glyph glyph;
  for (int row = 0; row < height; ++row) {
    std::string text = reader.NextRow();
    if (text.empty() || text.find_first_not_of("#.") != std::string::npos) {
      reader.Fail("a glyph row holds only '#' and '.'");
    }
    // The first row sets the width that every later row of the glyph must match.
    if (row > 0 && static_cast<int>(text.size()) != glyph.width) {
      reader.Fail("the rows of a glyph differ in width");
    }
    glyph.width = static_cast<int>(text.size());
    glyph.rows.push_back(text);
  }
  return glyph;
}

}  // namespace

Font ReadFont(const std::string& path) {
  CLineReader reader(path);
  Font font;
  std::vector<std::string> words;
  while (reader.NextCommand(words)) {
    reader.ExpectWords(words, 2, 2);
    if (words[0] == "height") {
      font.height = reader.Integer(words[1]);
    } else if (words[0] == "glyph" && font.height > 0) {
      const char c = words[1] == "space" ? ' ' : words[1][0];
      if (words[1].size() != 1 && c != ' ') {
        reader.Fail("a glyph is named by one character or 'space'");
      }
      font.glyphs[c] = ReadGlyph(reader, font.height);
    } else {
      reader.Fail("expected 'height N' and then 'glyph C' lines");
    }
  }
  return font;
}
