/*
 * Appends integers low byte first: PutU16 of 0x1234 gives 34 12, and PutU32 writes its low half
 * and then its high half, so 1128 gives 68 04 00 00.
 */
#include "little_endian.h"

#include <fstream>
#include <stdexcept>

void PutU16(std::vector<std::uint8_t>& bytes, std::uint16_t value) {
  bytes.push_back(static_cast<std::uint8_t>(value & 0xff));
  bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

void PutU32(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
  PutU16(bytes, static_cast<std::uint16_t>(value & 0xffff));
  PutU16(bytes, static_cast<std::uint16_t>(value >> 16));
}

void PutTag(std::vector<std::uint8_t>& bytes, const char* tag) {
  // The tag's characters are written without its terminating null.
  for (const char* c = tag; *c != '\0'; ++c) {
    bytes.push_back(static_cast<std::uint8_t>(*c));
  }
}

void WriteBytes(const std::vector<std::uint8_t>& bytes, const std::string& path) {
  // Binary mode keeps the bytes from newline translation.
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  if (!file) {
    throw std::runtime_error(path + ": cannot be written");
  }
}
