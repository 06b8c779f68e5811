// Turns a sound recipe into 16-bit mono samples.
#pragma once

#include <cstdint>
#include <vector>

#include "sound_recipe.h"

constexpr int kSampleRate = 44100;

// The same recipe gives the same samples on every run.
std::vector<std::int16_t> Synthesize(const SoundRecipe& recipe);
