// The two sounds: mono 44.1 kHz, short, audible from their first moment.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// One sound file and the range its length must fall in, in seconds; both bounds are inclusive.
struct SoundCase {
  const char* file;
  double shortestSeconds;
  double longestSeconds;
};

constexpr SoundCase kSounds[] = {
    {"tanotano10.dat", 0.15, 0.3},  // the pick-up chime
    {"tanotano11.dat", 0.3, 0.5},   // the crash
};
// Serves as the expected sample rate and also turns a sample count into seconds, which is only
// right because the channel count is checked to be 1.
constexpr int kRate = 44100;
// A game sound has to be heard at once: within its first 10 ms it is already this loud.
constexpr int kPromptSamples = kRate / 100;
// One eighth of 16-bit full scale, 4096; the first kPromptSamples (441) samples must reach it.
constexpr int kAudiblePeak = 32768 / 8;

struct Sound {
  SDL_AudioSpec spec{};
  std::vector<Sint16> samples;
};

// On failure it records a non-fatal test failure and returns a zeroed spec with no samples, so the
// checks that follow fail instead of crashing.
Sound Load(const char* file) {
  const std::string path = std::string(TANO_RUN_DIR) + "/" + file;
  Sound sound;
  Uint8* buffer = nullptr;
  Uint32 bytes = 0;
  if (SDL_LoadWAV(path.c_str(), &sound.spec, &buffer, &bytes) == nullptr) {
    ADD_FAILURE() << path << ": " << SDL_GetError();
    return sound;
  }
  const auto* samples = reinterpret_cast<const Sint16*>(buffer);
  // The buffer is read as Sint16 whatever its format, which is checked separately; an odd trailing
  // byte is dropped by the division.
  sound.samples.assign(samples, samples + bytes / sizeof(Sint16));
  SDL_FreeWAV(buffer);
  return sound;
}

// The result is the largest magnitude among the first `count` samples, stopping early at the end
// of the vector; an empty vector gives 0. The cast to int before abs lets -32768 give 32768.
int Peak(const std::vector<Sint16>& samples, std::size_t count) {
  int peak = 0;
  for (std::size_t k = 0; k < count && k < samples.size(); ++k) {
    peak = std::max(peak, std::abs(static_cast<int>(samples[k])));
  }
  return peak;
}

TEST(Sounds, AreMono16Bit44100HzOfTheirIntendedLength) {
  for (const SoundCase& expected : kSounds) {
    const Sound sound = Load(expected.file);
    EXPECT_EQ(sound.spec.freq, kRate) << expected.file;
    EXPECT_EQ(sound.spec.channels, 1) << expected.file;
    EXPECT_EQ(sound.spec.format, AUDIO_S16LSB) << expected.file;
    // For example, 8820 samples / 44100 = 0.2 s, inside the chime's 0.15 to 0.3.
    const double seconds = static_cast<double>(sound.samples.size()) / kRate;
    EXPECT_GE(seconds, expected.shortestSeconds) << expected.file;
    EXPECT_LE(seconds, expected.longestSeconds) << expected.file;
  }
}

TEST(Sounds, AreAudibleFromTheirFirstMoment) {
  for (const SoundCase& expected : kSounds) {
    const Sound sound = Load(expected.file);
    EXPECT_GE(Peak(sound.samples, kPromptSamples), kAudiblePeak) << expected.file;
  }
}

}  // namespace
