/*
 * Reads the monotonic clock and draws random numbers.
 */
#include "platform/sdl/chance.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <chrono>
#endif
#include <cstdint>

namespace tano_kit {

int MonotonicMilliseconds() {
#ifdef _WIN32
  std::uint64_t ms = GetTickCount64();
#else
  auto since = std::chrono::steady_clock::now().time_since_epoch();
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(since).count();
#endif
  // Keeping the low 31 bits keeps the int non-negative, and it wraps to 0.
  return static_cast<int>(static_cast<std::uint64_t>(ms) & 0x7fffffffu);
}

int CChance::UpTo(int limit) {
  // A limit of 0 or less returns 0 without advancing the twister.
  if (limit <= 0) return 0;
  return std::uniform_int_distribution<int>(0, limit)(twister_);
}

}  // namespace tano_kit
