// Writes 16-bit mono PCM samples as a WAV file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Throws std::runtime_error when the file cannot be written.
void SaveWav(const std::vector<std::int16_t>& samples, int sampleRate, const std::string& path);
