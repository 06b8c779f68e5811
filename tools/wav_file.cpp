/*
 * Builds a whole WAV file in memory and writes it with one call. The file holds a RIFF header, a
 * 16-byte PCM format chunk, and a data chunk of samples.
 */
#include "wav_file.h"

#include "little_endian.h"

void SaveWav(const std::vector<std::int16_t>& samples, int sampleRate, const std::string& path) {
  constexpr std::uint16_t kChannels = 1;
  constexpr std::uint16_t kBytesPerSample = 2;
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
  std::vector<std::uint8_t> bytes;
  PutTag(bytes, "RIFF");
  // The RIFF size counts everything after its first 8 bytes: the 36 header bytes that follow plus
  // the sample bytes.
  PutU32(bytes, 36 + dataBytes);
  PutTag(bytes, "WAVE");
  PutTag(bytes, "fmt ");
  PutU32(bytes, 16);
  PutU16(bytes, 1);  // PCM
  PutU16(bytes, kChannels);
  PutU32(bytes, static_cast<std::uint32_t>(sampleRate));
  // Byte rate: mono 16-bit sound at 44100 Hz gives 88200 bytes a second.
  PutU32(bytes, static_cast<std::uint32_t>(sampleRate) * kChannels * kBytesPerSample);
  PutU16(bytes, kChannels * kBytesPerSample);
  PutU16(bytes, 8 * kBytesPerSample);
  PutTag(bytes, "data");
  PutU32(bytes, dataBytes);
  for (std::int16_t sample : samples) {
    // The cast keeps each sample's two's-complement bits, which is how WAV stores signed 16-bit
    // PCM.
    PutU16(bytes, static_cast<std::uint16_t>(sample));
  }
  WriteBytes(bytes, path);
}
