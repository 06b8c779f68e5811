// Shared by the suites of the real kit: every test works in a fresh temp folder (its working
// directory, where Log.txt goes) with its own XDG_RUNTIME_DIR (the lock file), on SDL's dummy
// video and audio drivers.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace kit_test {

struct Rgb {
  int r;
  int g;
  int b;
  bool operator==(const Rgb&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Rgb& c);

class KitTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Starts the kit with the test's title and the game's screen; fails the test on -1.
  void Start();

  std::filesystem::path folder_;   // the test's temp folder
  std::filesystem::path work_;     // the working directory
  std::filesystem::path runtime_;  // XDG_RUNTIME_DIR
  std::filesystem::path previous_;
};

// The whole text of a file ("" when missing).
std::string ReadText(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, const std::vector<unsigned char>& bytes);

// The back buffer's pixel, read back from the renderer.
Rgb PixelAt(int x, int y);
// Fills the back buffer with one colour.
void FillBackBuffer(Rgb colour);

// A picture file without alpha (24-bit BMP) whose pixel (x, y) is colour(x, y).
void WriteBmp(const std::filesystem::path& path, int width, int height, Rgb (*colour)(int, int));
// A PNG with alpha: pixel (x, y) is colour(x, y) with alpha(x, y).
void WritePngWithAlpha(const std::filesystem::path& path, int width, int height,
                       Rgb (*colour)(int, int), int (*alpha)(int, int));

// Runs the lock probe (a second process) in `workdir` with this process's environment;
// its exit status: 0 the kit started there, 3 it was refused.
int RunLockProbe(const std::filesystem::path& workdir, const std::string& title);

}  // namespace kit_test
