// The display column right of the field: captions, high score, stage, score and seconds left.
#pragma once

#include <cstdint>

#include "score.h"

void DrawHud(const CScore& scores);
// Draws the last `count` decimal digits of `value` (at most five) ending at the units column.
void DrawNumber(std::int32_t count, std::int32_t value, std::int32_t y);
