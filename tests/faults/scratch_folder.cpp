/*
 * Creates a randomly named folder under the system temp directory and makes it the current
 * directory while the object lives. On destruction it returns to the previous directory and
 * deletes the folder.
 */
#include "scratch_folder.h"

#include <random>
#include <string>

namespace fs = std::filesystem;

namespace {

fs::path MakeFolder() {
  std::random_device seed;
  const fs::path folder = fs::temp_directory_path() /
                          ("tanotano-faults-" + std::to_string(seed()) + std::to_string(seed()));
  fs::create_directories(folder);
  return folder;
}

}  // namespace

ScratchFolder::ScratchFolder() : path_(MakeFolder()), previous_(fs::current_path()) {
  fs::current_path(path_);
}

ScratchFolder::~ScratchFolder() {
  // Every cleanup step takes an error_code, so the destructor never throws.
  std::error_code ignored;
  fs::current_path(previous_, ignored);
  // A case may have left the folder read-only.
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
  fs::remove_all(path_, ignored);
}
