/*
 * Draws the column right of the field: captions at fixed places and numbers right-aligned so their
 * units digit sits at x = 545, with digit images 21 px apart.
 */
#include "hud.h"

#include <algorithm>

#include "assets.h"
#include "platform/kit.h"

namespace {

constexpr int kUnitsX = 545;
constexpr int kDigitWidth = 21;
constexpr int kMaxDigits = 5;

}  // namespace

void DrawNumber(std::int32_t count, std::int32_t value, std::int32_t y) {
  // A count of 1 or less draws nothing.
  if (count < 2) return;
  const int digits = std::min(count, kMaxDigits);
  // Only values of 0 or more reach the column; a negative one would index outside the digits.
  value = std::max(value, 0);
  std::int32_t power = 1;  // 10^k of the leftmost digit
  // power becomes 10^(digits - 1): 10000 for five digits, 10 for two.
  for (int k = 1; k < digits; ++k) power *= 10;
  for (int k = digits - 1; k >= 0; --k, power /= 10) {
    // For count 2 and value 7: k = 1 draws digit 0 at x = 524, k = 0 draws 7 at 545. Larger values
    // keep their last digits: 123 with count 2 shows 23.
    DrawImageAt(kUnitsX - kDigitWidth * k, y, DigitImages[value / power % 10], 1);
  }
}

void DrawHud(const CScore& scores) {
  DrawImageAt(450, 10, LabelImages[kCaptionTano], 1);
  DrawImageAt(460, 35, LabelImages[kCaptionTano], 1);
  DrawImageAt(460, 90, LabelImages[kCaptionHigh], 1);
  DrawImageAt(460, 120, LabelImages[kCaptionScore], 1);
  DrawImageAt(460, 190, LabelImages[kCaptionStage], 1);
  DrawImageAt(460, 260, LabelImages[kCaptionScore], 1);
  DrawImageAt(460, 330, LabelImages[kCaptionTime], 1);
  DrawImageAt(460, 410, LabelImages[kCaptionTurnKey], 1);
  DrawNumber(5, scores.high, 150);
  // The level counts from 0, so it is shown from 1.
  DrawNumber(2, scores.level + 1, 220);
  DrawNumber(5, scores.score, 290);
  DrawNumber(2, scores.timeLeft, 360);
}
