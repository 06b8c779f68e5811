// Timing the game and bare SDL side by side: both sessions live in this process for the whole
// measurement, and each pair times one right after the other.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

#include "pair_log.h"
#include "play_session.h"

// Seconds that `work` took.
double Seconds(const std::function<void()>& work);

// The seconds that `measure` gives on the game and on bare SDL, in pairs: `warmPairs` untimed,
// then one a pass of `state`, logged under `name`. The game goes first in every other pair, so
// that a steady drift of the machine favours neither side.
void TakePairs(benchmark::State& state, int warmPairs, CPlaySession& game, CPlaySession& bare,
               const std::function<double(CPlaySession&)>& measure, const std::string& name,
               CPairLog& log);
