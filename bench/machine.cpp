/*
 * Builds a one-line description of the machine from the online processor count, the first model
 * name in /proc/cpuinfo and the SDL driver variables, with "(default)" for a variable that is
 * unset.
 */
#include "machine.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace {

std::string CpuModel() {
  std::ifstream info("/proc/cpuinfo");
  for (std::string line; std::getline(info, line);) {
    if (line.rfind("model name", 0) != 0) continue;
    const std::size_t colon = line.find(':');
    // The model is what follows the colon and its spaces: "model name\t: X" gives "X".
    if (colon != std::string::npos) return line.substr(line.find_first_not_of(' ', colon + 1));
  }
  return "unknown CPU";
}

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "(default)";
}

}  // namespace

std::string MachineDescription() {
  return "nproc " + std::to_string(sysconf(_SC_NPROCESSORS_ONLN)) + ", " + CpuModel() +
         "; SDL audio " + Environment("SDL_AUDIODRIVER") +
         ", vsync off; the loads and the sound starts on the " + Environment("SDL_VIDEODRIVER") +
         " video driver";
}
