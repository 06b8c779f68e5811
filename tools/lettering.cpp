/*
 * Sets text in the font. Lettered sizes the image from InkWidth plus a one-pixel margin on each
 * side. It paints each inked font pixel as a scaleX by scaleY block in the colour InkOfRow picks
 * for that pixel row, then AddOutline rings the ink inside that margin. InkWidth runs first and
 * throws for a missing glyph, so the later at() never fails.
 */
#include "lettering.h"

#include <stdexcept>

namespace {

constexpr int kOutline = 1;

int InkWidth(const Font& font, const LetterStyle& style, const std::string& text) {
  int width = 0;
  for (char c : text) {
    const auto glyph = font.glyphs.find(c);
    if (glyph == font.glyphs.end()) {
      throw std::invalid_argument(std::string("the font has no glyph '") + c + "'");
    }
    width += glyph->second.width + style.bold;
  }
  // For glyph widths 3 and 4, bold 1, gap 1 and scaleX 2: (4 + 5 + 1) * 2 = 20 pixels.
  return (width + style.gap * (static_cast<int>(text.size()) - 1)) * style.scaleX;
}

Rgba InkOfRow(const Font& font, const LetterStyle& style, int pixelRow) {
  const auto rows = static_cast<int>(style.rows.size());
  if (rows == font.height) {
    // When scaleY is 1 both counts are equal and this branch answers.
    return style.rows[pixelRow / style.scaleY];
  }
  if (rows == font.height * style.scaleY) {
    return style.rows[pixelRow];
  }
  throw std::invalid_argument("a style needs one colour per glyph row or per pixel row");
}

// Whether the font pixel (x, y) of the emboldened glyph is inked.
bool IsInk(const Glyph& glyph, const LetterStyle& style, int x, int y) {
  // Pixel x is inked when x itself or any of the bold pixels to its left is '#', which smears each
  // stroke rightward.
  for (int from = x - style.bold; from <= x; ++from) {
    if (from >= 0 && from < glyph.width && glyph.rows[y][from] == '#') {
      return true;
    }
  }
  return false;
}

bool NextToInk(const Image& ink, int x, int y) {
  for (int ny = y - 1; ny <= y + 1; ++ny) {
    for (int nx = x - 1; nx <= x + 1; ++nx) {
      if (nx >= 0 && ny >= 0 && nx < ink.width && ny < ink.height && PixelAt(ink, nx, ny).a != 0) {
        return true;
      }
    }
  }
  return false;
}

void AddOutline(Image& image, const Rgba& outline) {
  // Neighbours are tested on a copy so that freshly added outline pixels do not count as ink and
  // widen the outline further.
  const Image ink = image;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (PixelAt(ink, x, y).a == 0 && NextToInk(ink, x, y)) {
        PixelAt(image, x, y) = outline;
      }
    }
  }
}

}  // namespace

Image Lettered(const Font& font, const LetterStyle& style, const std::string& text) {
  const int inkHeight = font.height * style.scaleY;
  Image image = BlankImage(InkWidth(font, style, text) + 2 * kOutline, inkHeight + 2 * kOutline);
  int left = kOutline;
  for (char c : text) {
    const Glyph& glyph = font.glyphs.at(c);
    const int width = glyph.width + style.bold;
    for (int y = 0; y < inkHeight; ++y) {
      for (int x = 0; x < width * style.scaleX; ++x) {
        if (IsInk(glyph, style, x / style.scaleX, y / style.scaleY)) {
          PixelAt(image, left + x, kOutline + y) = InkOfRow(font, style, y);
        }
      }
    }
    left += (width + style.gap) * style.scaleX;
  }
  AddOutline(image, style.outline);
  return image;
}
