// The place every measurement runs in: a fresh temp folder holding a working directory with the
// game's data files (the kit's Log.txt goes there too) and its own XDG_RUNTIME_DIR for the
// kit's single-instance lock. The environment it sets is inherited by the child processes.
#pragma once

#include <filesystem>

class CBenchFolder {
 public:
  // Copies the data files from `dataDir`, makes the working directory current, and sets the
  // drivers (offscreen video and dummy audio unless set already) and vsync off.
  explicit CBenchFolder(const std::filesystem::path& dataDir);
  CBenchFolder(const CBenchFolder&) = delete;
  CBenchFolder& operator=(const CBenchFolder&) = delete;
  ~CBenchFolder();

 private:
  std::filesystem::path folder_;
  std::filesystem::path previous_;
};
