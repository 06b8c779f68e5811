// Reads of fixed-width integers from file bytes, independent of the host's byte order.
#pragma once

#include <cstdint>

inline std::uint32_t ReadLe16(const unsigned char* p) { return p[0] | (p[1] << 8); }

inline std::uint32_t ReadLe32(const unsigned char* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t{p[3]} << 24);
}

inline std::uint32_t ReadBe16(const unsigned char* p) { return (p[0] << 8) | p[1]; }

inline std::uint32_t ReadBe32(const unsigned char* p) {
  return (std::uint32_t{p[0]} << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
}
