/*
 * Builds the place every run works in: a unique temp folder holding a work directory with copies
 * of the six data files and a run directory used as XDG_RUNTIME_DIR. The work directory is current
 * for the object's life. The destructor goes back to the previous directory and removes the whole
 * folder, ignoring errors.
 */
#include "bench_folder.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr const char* kDataFiles[] = {"tanotano00.dat", "tanotano01.dat", "tanotano02.dat",
                                      "tanotano10.dat", "tanotano11.dat", "tanotano20.dat"};

std::filesystem::path MakeTempFolder() {
  // mkdtemp replaces the trailing XXXXXX in place, so it needs a writable, NUL-terminated buffer
  // instead of the string's const data.
  std::string pattern = (std::filesystem::temp_directory_path() / "tano-bench-XXXXXX").string();
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (mkdtemp(buffer.data()) == nullptr) throw std::runtime_error("cannot make a temp folder");
  return buffer.data();
}

}  // namespace

CBenchFolder::CBenchFolder(const std::filesystem::path& dataDir)
    : folder_(MakeTempFolder()), previous_(std::filesystem::current_path()) {
  const std::filesystem::path work = folder_ / "work";
  const std::filesystem::path runtime = folder_ / "run";
  std::filesystem::create_directories(work);
  std::filesystem::create_directories(runtime);
  // copy_file throws when a file is missing or already in place, which ends the constructor before
  // the environment is changed.
  for (const char* name : kDataFiles) std::filesystem::copy_file(dataDir / name, work / name);
  std::filesystem::current_path(work);
  setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  // The last argument 0 keeps a driver the caller already set; the 1 above and below overrides.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  // Vsync would hold both the game and bare SDL to the display's rate.
  setenv("SDL_RENDER_VSYNC", "0", 1);
}

CBenchFolder::~CBenchFolder() {
  std::error_code ignored;
  std::filesystem::current_path(previous_, ignored);
  std::filesystem::remove_all(folder_, ignored);
}
