/*
 * Builds a picture from a text sheet. Read demands the size command first and makes a blank image
 * of that size, then handles each later command in file order, so later drawing paints over
 * earlier drawing. A style command only records a named LetterStyle in styles_, which text
 * commands after it look up. Panel, text and art commands each check their rectangle through
 * PlaceOf before drawing. Palette characters become colours, and every error is reported through
 * the line reader's Fail.
 */
#include "sheet.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <vector>

#include "lettering.h"
#include "line_reader.h"

namespace {

// A rectangle in sheet pixels, taken from words 1 to 4 of a panel, text or art command.
struct Place {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

class CSheetReader {
 public:
  CSheetReader(const std::string& path, const Palette& palette, const Font& font)
      : reader_(path), palette_(palette), font_(font) {}
  virtual ~CSheetReader() = default;

  virtual Image Read() {
    std::vector<std::string> words;
    // The test on words[0] runs only after NextCommand succeeds, so an empty file gets the same
    // failure as a file that starts with another command.
    if (!reader_.NextCommand(words) || words[0] != "size") {
      reader_.Fail("a sheet starts with 'size W H'");
    }
    reader_.ExpectWords(words, 3, 3);
    sheet_ = BlankImage(reader_.Integer(words[1]), reader_.Integer(words[2]));
    while (reader_.NextCommand(words)) {
      if (words[0] == "style") {
        ReadStyle(words);
      } else if (words[0] == "panel") {
        DrawPanel(words);
      } else if (words[0] == "text") {
        DrawText(words);
      } else if (words[0] == "art") {
        DrawArt(words);
      } else {
        reader_.Fail("unknown command '" + words[0] + "'");
      }
    }
    return sheet_;
  }

 private:
  // Words 1 to 4 must exist, and each caller's ExpectWords call ensures this. Example: on a sheet
  // 100 pixels wide, x 90 with width 10 ends at 100 and fits, but width 11 fails.
  virtual Place PlaceOf(const std::vector<std::string>& words) const {
    const Place place{reader_.Integer(words[1]), reader_.Integer(words[2]),
                      reader_.Integer(words[3]), reader_.Integer(words[4])};
    if (place.x < 0 || place.y < 0 || place.width <= 0 || place.height <= 0 ||
        place.x + place.width > sheet_.width || place.y + place.height > sheet_.height) {
      reader_.Fail("the rectangle does not lie inside the sheet");
    }
    return place;
  }

  virtual std::vector<Rgba> Colours(const std::string& characters) const {
    std::vector<Rgba> colours;
    for (char c : characters) {
      colours.push_back(ColourOf(palette_, c, reader_));
    }
    return colours;
  }

  virtual void ReadStyle(const std::vector<std::string>& words) {
    reader_.ExpectWords(words, 8, 8);
    LetterStyle style;
    style.scaleX = reader_.Integer(words[2]);
    style.scaleY = reader_.Integer(words[3]);
    style.gap = reader_.Integer(words[4]);
    style.bold = reader_.Integer(words[5]);
    if (style.scaleX < 1 || style.scaleY < 1 || style.gap < 0 || style.bold < 0 ||
        words[6].size() != 1) {
      reader_.Fail(
          "a style has scales of 1 or more, gap and bold of 0 or more, one outline colour");
    }
    style.outline = ColourOf(palette_, words[6][0], reader_);
    style.rows = Colours(words[7]);
    // Assigning into the map lets a later style with the same name replace the earlier one for
    // text drawn after it.
    styles_[words[1]] = style;
  }

  virtual void DrawPanel(const std::vector<std::string>& words) {
    reader_.ExpectWords(words, 6, 6);
    const Place place = PlaceOf(words);
    const std::vector<Rgba> rings = Colours(words[5]);
    const auto innermost = static_cast<int>(rings.size()) - 1;
    for (int y = 0; y < place.height; ++y) {
      for (int x = 0; x < place.width; ++x) {
        const int dx = std::min(x, place.width - 1 - x);
        const int dy = std::min(y, place.height - 1 - y);
        // dx and dy count pixels to the nearest vertical and horizontal edge, and dx + dy - 1 cuts
        // the corners. With rings 'ab', pixel (0,0) gives -1 and stays untouched. Pixels (0,1) and
        // (1,0) give 0 and take 'a', and (1,1) gives 1 and takes 'b'. Any deeper ring uses the
        // last colour.
        const int ring = std::min({dx, dy, dx + dy - 1});
        if (ring >= 0) {
          PixelAt(sheet_, place.x + x, place.y + y) = rings[std::min(ring, innermost)];
        }
      }
    }
  }

  virtual void DrawText(const std::vector<std::string>& words) {
    // Needs at least seven words and has no upper limit, because the text may be many words. The
    // words are joined again with single spaces, so runs of spaces in the file are lost.
    reader_.ExpectWords(words, 7, words.size());
    const Place place = PlaceOf(words);
    const auto style = styles_.find(words[5]);
    if (style == styles_.end()) {
      reader_.Fail("no style '" + words[5] + "' has been given");
    }
    std::string text = words[6];
    for (std::size_t k = 7; k < words.size(); ++k) {
      text += " " + words[k];
    }
    Image lettering;
    try {
      // An invalid_argument from Lettered is reported through the reader, like every other sheet
      // error.
      lettering = Lettered(font_, style->second, text);
    } catch (const std::invalid_argument& fault) {
      reader_.Fail(fault.what());
    }
    if (lettering.width > place.width || lettering.height > place.height) {
      reader_.Fail("'" + text + "' is " + std::to_string(lettering.width) + " x " +
                   std::to_string(lettering.height) + ", larger than its rectangle");
    }
    // Integer division centres the lettering and rounds toward the top-left. Example: 7 pixels of
    // lettering in a 10-pixel width start 1 pixel in.
    DrawOver(sheet_, lettering, place.x + (place.width - lettering.width) / 2,
             place.y + (place.height - lettering.height) / 2);
  }

  virtual void DrawArt(const std::vector<std::string>& words) {
    reader_.ExpectWords(words, 5, 5);
    const Place place = PlaceOf(words);
    Image art = BlankImage(place.width, place.height);
    for (int y = 0; y < place.height; ++y) {
      // The art rows come straight after the command, one row per line, and each row must hold
      // exactly W palette characters.
      const std::string row = reader_.NextRow();
      if (static_cast<int>(row.size()) != place.width) {
        reader_.Fail("a row of art has " + std::to_string(row.size()) + " characters, not " +
                     std::to_string(place.width));
      }
      for (int x = 0; x < place.width; ++x) {
        PixelAt(art, x, y) = ColourOf(palette_, row[x], reader_);
      }
    }
    DrawOver(sheet_, art, place.x, place.y);
  }

  CLineReader reader_;
  // palette_ and font_ are references, so the caller's palette and font must outlive the reader.
  // ReadSheet keeps the reader local, which meets this.
  const Palette& palette_;
  const Font& font_;
  std::map<std::string, LetterStyle> styles_;
  // Stays empty until the size command sets it. PlaceOf checks every rectangle against its width
  // and height.
  Image sheet_;
};

}  // namespace

Image ReadSheet(const std::string& path, const Palette& palette, const Font& font) {
  CSheetReader reader(path, palette, font);
  return reader.Read();
}
