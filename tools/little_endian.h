// Building binary files byte by byte, in the little-endian order of WAV and ICO.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

void PutU16(std::vector<std::uint8_t>& bytes, std::uint16_t value);
void PutU32(std::vector<std::uint8_t>& bytes, std::uint32_t value);
void PutTag(std::vector<std::uint8_t>& bytes, const char* tag);
// Throws std::runtime_error when the file cannot be written.
void WriteBytes(const std::vector<std::uint8_t>& bytes, const std::string& path);
