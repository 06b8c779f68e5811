// Differences of kit clock readings, which count in 31 bits and then wrap to 0.
#pragma once

#include <cstdint>

// Milliseconds from `earlier` to `later`, modulo 2^31, so a wrap never gives a negative span.
inline std::int32_t ClockDifference(std::int32_t later, std::int32_t earlier) {
  return static_cast<std::int32_t>(
      (static_cast<std::uint32_t>(later) - static_cast<std::uint32_t>(earlier)) & 0x7fffffffu);
}
