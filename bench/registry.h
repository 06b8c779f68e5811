// Each file of measurements registers its benchmarks with Google Benchmark from here.
#pragma once

#include <filesystem>
#include <string>

#include "draw_plan.h"
#include "pair_log.h"

// A frame of play at level 5, the game on the real kit and bare SDL making the same copies, in
// pairs that go to `log`.
void RegisterFrameBenchmarks(CPairLog& log);
// The five data files and the high-score file, through CGame::Load and the plain way, in pairs
// that go to `log`.
void RegisterLoadBenchmarks(CPairLog& log);
// StartSound to the sound's first samples in the mixer's output.
void RegisterSoundStartBenchmark();
// Peak resident memory of a run of frames, each in a child process `frameRun`.
void RegisterMemoryBenchmarks(const std::string& frameRun, const std::filesystem::path& planFile);
