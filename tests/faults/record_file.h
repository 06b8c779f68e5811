// The high-score file's bytes, as the tests write and read them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

using Bytes = std::vector<unsigned char>;

// Where a save writes the new record before renaming it over the high-score file.
constexpr const char* kTemporaryFile = "tanotano20.dat.new";

// The 16 bytes of a score record: four little-endian 32-bit ints.
Bytes Record(std::int32_t high, std::int32_t score = 0, std::int32_t level = 0,
             std::int32_t timeLeft = 60);
void WriteFile(const std::string& name, const Bytes& bytes);
// What lies at `name`, without following a link: the bytes of a regular file in hex,
// else "missing", "link" or "folder".
std::string DescribeFile(const std::string& name);
std::string Hex(const Bytes& bytes);
