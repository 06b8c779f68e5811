// The millisecond clock and the Mersenne twister.
#pragma once

#include <random>

namespace tano_kit {

// The system's monotonic millisecond counter (std::chrono::steady_clock, since boot on Linux;
// GetTickCount64 on Windows)
// with its top bit cleared: 0 ... 2^31 - 1, then 0 again.
int MonotonicMilliseconds();

class CChance {
 public:
  void Seed(unsigned seed) { twister_.seed(seed); }
  // Uniform over 0 ... limit inclusive; 0 for a limit below 0.
  int UpTo(int limit);

 private:
  std::mt19937 twister_;
};

}  // namespace tano_kit
