/*
 * Runs a measurement's body and turns any std::exception it throws into the benchmark's skip, with
 * that message.
 */
#include "guarded.h"

#include <exception>

void Guarded(benchmark::State& state, const std::function<void()>& body) {
  try {
    body();
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
  }
}
