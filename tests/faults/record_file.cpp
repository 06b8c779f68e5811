/*
 * Builds, writes and inspects the raw bytes of score records for the fault tests. Record packs
 * four ints into a byte vector. WriteFile truncates a file and writes those bytes into it.
 * DescribeFile reports what a path holds, giving the hex of a regular file through Hex.
 */
#include "record_file.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

Bytes Record(std::int32_t high, std::int32_t score, std::int32_t level, std::int32_t timeLeft) {
  Bytes bytes;
  for (const std::int32_t value : {high, score, level, timeLeft}) {
    const auto bits = static_cast<std::uint32_t>(value);
    // Each value is shifted from its unsigned copy, lowest byte first, so 500 becomes f4 01 00 00.
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<unsigned char>(bits >> (8 * i)));
  }
  return bytes;
}

void WriteFile(const std::string& name, const Bytes& bytes) {
  std::ofstream file(name, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

std::string Hex(const Bytes& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (const unsigned char byte : bytes) {
    // The high nibble is written first, then the low one, so the byte 0x3c reads as "3c".
    text += kDigits[byte >> 4];
    text += kDigits[byte & 0xf];
  }
  return text;
}

std::string DescribeFile(const std::string& name) {
  // symlink_status does not follow links, so a link is reported as "link" rather than by what its
  // target holds.
  const fs::file_status status = fs::symlink_status(name);
  if (status.type() == fs::file_type::not_found) return "missing";
  if (status.type() == fs::file_type::symlink) return "link";
  if (status.type() == fs::file_type::directory) return "folder";
  std::ifstream file(name, std::ios::binary);
  return Hex(Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()));
}
