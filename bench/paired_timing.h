// Timing the game and bare SDL side by side: both sessions live in this process for the whole
// measurement, and each pair times one right after the other.
#pragma once

#include <functional>

#include "paired_stats.h"

// Seconds that `work` took.
double Seconds(const std::function<void()>& work);
// The game's and bare SDL's seconds, the game timed first when `gameFirst`: alternated from pair
// to pair, so that a steady drift of the machine favours neither side.
TimedPair TimePair(bool gameFirst, const std::function<double()>& game,
                   const std::function<double()>& bare);
