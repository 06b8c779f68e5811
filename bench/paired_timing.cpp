/*
 * Times the game and bare sessions with the same measure, one right after the other, swapping
 * which goes first on every pair. The warm pairs are timed and discarded, and then each benchmark
 * pass logs exactly one pair.
 */
#include "paired_timing.h"

#include <chrono>

namespace {

TimedPair TimePair(bool gameFirst, CPlaySession& game, CPlaySession& bare,
                   const std::function<double(CPlaySession&)>& measure) {
  TimedPair pair;
  if (gameFirst) {
    pair.game = measure(game);
    pair.bare = measure(bare);
  } else {
    pair.bare = measure(bare);
    pair.game = measure(game);
  }
  return pair;
}

}  // namespace

double Seconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  // steady_clock is monotonic, so an adjustment of the wall clock during the work cannot distort
  // the figure.
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void TakePairs(benchmark::State& state, int warmPairs, CPlaySession& game, CPlaySession& bare,
               const std::function<double(CPlaySession&)>& measure, const std::string& name,
               CPairLog& log) {
  // The order carries over from the warm pairs into the timed ones without a reset. With 3 warm
  // pairs, the first logged pair times bare SDL first.
  bool gameFirst = true;
  for (int pair = 0; pair < warmPairs; ++pair) {
    TimePair(gameFirst, game, bare, measure);
    gameFirst = !gameFirst;
  }
  for (auto _ : state) {
    log.Add(name, TimePair(gameFirst, game, bare, measure));
    gameFirst = !gameFirst;
  }
}
