#include "paired_timing.h"

#include <chrono>

double Seconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

TimedPair TimePair(bool gameFirst, const std::function<double()>& game,
                   const std::function<double()>& bare) {
  TimedPair pair;
  if (gameFirst) {
    pair.game = game();
    pair.bare = bare();
  } else {
    pair.bare = bare();
    pair.game = game();
  }
  return pair;
}
