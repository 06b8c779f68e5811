/*
 * Reads the palette file into a character-to-colour map, one colour per command line; words after
 * the colour are ignored, and a repeated character fails. ColourOf then looks up art characters,
 * blaming the reader's current line for any it lacks.
 */
#include "palette.h"

#include <cstdint>

namespace {

std::uint8_t HexByte(const std::string& hex, std::size_t at) {
  return static_cast<std::uint8_t>(std::stoi(hex.substr(at, 2), nullptr, 16));
}

}  // namespace

Palette ReadPalette(const std::string& path) {
  CLineReader reader(path);
  Palette palette;
  std::vector<std::string> words;
  while (reader.NextCommand(words)) {
    // With only one word, hex is empty; it passes the digit test but fails the length test.
    const std::string hex = words.size() > 1 ? words[1] : "";
    const bool isHex = hex.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
    if (words[0].size() != 1 || !isHex || (hex.size() != 6 && hex.size() != 8)) {
      reader.Fail("expected a character and a colour RRGGBB or RRGGBBAA");
    }
    if (palette.colours.count(words[0][0]) != 0) {
      reader.Fail("'" + words[0] + "' names a second colour");
    }
    const std::uint8_t alpha = hex.size() == 8 ? HexByte(hex, 6) : 255;
    // For "r ff000080" this stores r 255, g 0, b 0 and a 128.
    palette.colours[words[0][0]] = Rgba{HexByte(hex, 0), HexByte(hex, 2), HexByte(hex, 4), alpha};
  }
  return palette;
}

Rgba ColourOf(const Palette& palette, char c, const CLineReader& reader) {
  const auto found = palette.colours.find(c);
  if (found == palette.colours.end()) {
    reader.Fail(std::string("'") + c + "' is not in the palette");
  }
  return found->second;
}
