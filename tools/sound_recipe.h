// The recipes of the sounds: voices of simple waves mixed into one short mono sound.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum class Wave { kSine, kTriangle, kSquare, kNoise };

struct Voice {
  Wave wave = Wave::kSine;
  double start = 0;   // seconds from the sound's beginning
  double length = 0;  // seconds
  double fromHz = 0;  // the pitch glides from here to toHz; for noise, how often it changes
  double toHz = 0;
  double volume = 0;
  double decay = 0;  // the loudness falls as exp(-decay * seconds)
};

struct SoundRecipe {
  std::string name;
  double seconds = 0;
  std::uint32_t seed = 0;  // of the noise, so that every build makes the same sound
  double peak = 0;         // the loudest sample, as a share of full scale
  std::vector<Voice> voices;
};

// "sound NAME SECONDS SEED PEAK", then its lines "voice WAVE START LENGTH FROM TO VOLUME DECAY".
std::vector<SoundRecipe> ReadSoundRecipes(const std::string& path);
