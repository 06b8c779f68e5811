// A measurement's body, with an exception reported as the benchmark's error instead of ending
// every measurement.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>

void Guarded(benchmark::State& state, const std::function<void()>& body);
