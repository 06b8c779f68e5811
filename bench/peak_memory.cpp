#include "peak_memory.h"

#include <fstream>
#include <sstream>
#include <string>

// Scans /proc/self/status for the line that starts with "VmHWM:" and reads the number after it.
long PeakResidentKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    // rfind at position 0 matches only a prefix, not the text anywhere in the line.
    if (line.rfind("VmHWM:", 0) != 0) continue;
    std::istringstream fields(line.substr(6));
    long kib = -1;
    fields >> kib;
    return kib;
  }
  return -1;
}
