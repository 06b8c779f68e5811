/*
 * Renders a recipe by adding each voice, in recipe order, into a floating-point buffer as long as
 * the sound. The whole mix is then scaled so its loudest sample reaches the recipe's peak. One
 * Mersenne Twister, seeded from the recipe, is shared by all voices. It advances at each voice's
 * start and at every wave cycle, whatever the wave, so changing or reordering one voice changes
 * the noise of the voices after it.
 */
#include "synthesizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace {

// Short fades at both ends of a voice keep it from clicking.
constexpr double kAttackSeconds = 0.002;
constexpr double kReleaseSeconds = 0.008;

// t is in seconds from the voice's start. t = 0.001 gives attack 0.5. In a 0.1-second voice, t =
// 0.096 leaves 4 ms, which gives release 0.5.
double Envelope(const Voice& voice, double t) {
  const double attack = std::min(1.0, t / kAttackSeconds);
  const double release = std::min(1.0, (voice.length - t) / kReleaseSeconds);
  return voice.volume * attack * release * std::exp(-voice.decay * t);
}

// Raw engine output scaled by hand: std::uniform_real_distribution differs between libraries.
double NoiseSample(std::mt19937& engine) {
  // mt19937 yields values from 0 to 2^32 - 1. Dividing by 2^31 and subtracting 1 gives a value in
  // [-1, 1).
  return static_cast<double>(engine()) / 2147483648.0 - 1.0;
}

// phase is the position within the current cycle, in [0, 1). The triangle runs from -1 at phase 0
// up to 1 at phase 0.5. Noise returns the value held for the whole cycle.
double WaveSample(Wave wave, double phase, double held) {
  switch (wave) {
    case Wave::kSine:
      return std::sin(2 * std::numbers::pi * phase);
    case Wave::kTriangle:
      return 1 - 4 * std::abs(phase - 0.5);
    case Wave::kSquare:
      return phase < 0.5 ? 1 : -1;
    case Wave::kNoise:
      return held;
  }
  return 0;
}

void AddVoice(const Voice& voice, std::mt19937& engine, std::vector<double>& mix) {
  // Start and length are rounded to whole samples, so a start of 0.5 s becomes sample 22050. The
  // loop bound drops any samples past the end of the mix.
  const auto first = static_cast<std::size_t>(std::lround(voice.start * kSampleRate));
  const auto count = static_cast<std::size_t>(std::lround(voice.length * kSampleRate));
  double phase = 0;
  double held = NoiseSample(engine);
  for (std::size_t n = 0; n < count && first + n < mix.size(); ++n) {
    // Example: at t = length / 2, a glide from 220 to 880 Hz advances the phase at 440 Hz.
    const double t = static_cast<double>(n) / kSampleRate;
    mix[first + n] += WaveSample(voice.wave, phase, held) * Envelope(voice, t);
    // The pitch glides evenly in octaves, as the ear hears it.
    phase += voice.fromHz * std::pow(voice.toHz / voice.fromHz, t / voice.length) / kSampleRate;
    // Keeps only the fractional part of the phase. Each new cycle draws a fresh noise value.
    if (phase >= 1) {
      phase -= std::floor(phase);
      held = NoiseSample(engine);
    }
  }
}

}  // namespace

std::vector<std::int16_t> Synthesize(const SoundRecipe& recipe) {
  std::vector<double> mix(static_cast<std::size_t>(std::lround(recipe.seconds * kSampleRate)));
  std::mt19937 engine(recipe.seed);
  for (const Voice& voice : recipe.voices) {
    AddVoice(voice, engine, mix);
  }
  double loudest = 0;
  for (double sample : mix) {
    loudest = std::max(loudest, std::abs(sample));
  }
  // Example: peak 0.5 and loudest 2 give gain 8191.75, so the loudest sample becomes about 16384.
  // A silent mix keeps gain 0, which avoids dividing by zero and leaves every sample 0.
  const double gain = loudest > 0 ? recipe.peak * 32767 / loudest : 0;
  std::vector<std::int16_t> samples;
  samples.reserve(mix.size());
  for (double sample : mix) {
    samples.push_back(static_cast<std::int16_t>(std::lround(sample * gain)));
  }
  return samples;
}
