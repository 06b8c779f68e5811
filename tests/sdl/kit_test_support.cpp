/*
 * Gives each KitTest a fresh mkdtemp folder with a work and a run subfolder, makes work the
 * current directory and run the XDG_RUNTIME_DIR, and selects SDL's dummy drivers, a title and a
 * 576 x 448 x 32 screen before any test calls Start. TearDown stops the kit, goes back to the
 * previous directory and deletes the folder. The helpers build BMP and PNG fixtures pixel by pixel
 * in an ARGB8888 surface, and read or fill the back buffer through the kit's renderer, so those
 * two need a started kit. RunLockProbe starts the probe as a child process that inherits this
 * environment.
 */
#include "kit_test_support.h"

#include <SDL_image.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/kit.h"
#include "platform/sdl/kit_internal.h"

// Passed to posix_spawn so the probe sees the same XDG_RUNTIME_DIR, TMPDIR and driver choices as
// the test, and looks for the same lock.
extern char** environ;

namespace kit_test {

std::ostream& operator<<(std::ostream& out, const Rgb& c) {
  return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

void KitTest::SetUp() {
  // mkdtemp fills in the XXXXXX in place, so the pattern is copied into a writable, NUL-terminated
  // buffer; if no folder can be made the test fails here.
  std::string pattern = (std::filesystem::temp_directory_path() / "tano-kit-test-XXXXXX").string();
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  ASSERT_NE(mkdtemp(buffer.data()), nullptr);
  folder_ = buffer.data();
  work_ = folder_ / "work";
  runtime_ = folder_ / "run";
  std::filesystem::create_directories(work_);
  std::filesystem::create_directories(runtime_);
  previous_ = std::filesystem::current_path();
  std::filesystem::current_path(work_);
  // Overwrites any value from the user's session, so the lock file is made in this test's own
  // folder.
  setenv("XDG_RUNTIME_DIR", runtime_.c_str(), 1);
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // Defaults only: a test may set another title or screen before it calls Start.
  SetWindowTitle("TANO TANO kit test");
  ConfigureScreen(576, 448, 32);
}

void KitTest::TearDown() {
  // Called even when the test never started the kit; StopKit then returns -1 and changes nothing.
  StopKit();
  std::filesystem::current_path(previous_);
  // The error_code form keeps a failed delete from throwing out of TearDown.
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

void KitTest::Start() { ASSERT_EQ(StartKit(), 0) << ReadText(work_ / "Log.txt"); }

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteBytes(const std::filesystem::path& path, const std::vector<unsigned char>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Rgb PixelAt(int x, int y) {
  SDL_Rect rect{x, y, 1, 1};
  Uint32 pixel = 0;
  // One pixel, pitch 4, read as ARGB8888: 0xFFC86432 gives red 0xC8, green 0x64, blue 0x32, that
  // is (200, 100, 50).
  EXPECT_EQ(SDL_RenderReadPixels(tano_kit::TestRenderer(), &rect, SDL_PIXELFORMAT_ARGB8888, &pixel, 4), 0)
      << SDL_GetError();
  return {static_cast<int>((pixel >> 16) & 0xff), static_cast<int>((pixel >> 8) & 0xff),
          static_cast<int>(pixel & 0xff)};
}

void FillBackBuffer(Rgb colour) {
  SDL_Renderer* renderer = tano_kit::TestRenderer();
  // With blending off, the clear writes the colour as it is, whatever was there before.
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(colour.r), static_cast<Uint8>(colour.g),
                         static_cast<Uint8>(colour.b), 255);
  SDL_RenderClear(renderer);
}

namespace {

void PutPixel(SDL_Surface* surface, int x, int y, Uint32 value) {
  // Rows are `pitch` bytes apart, which can be more than four times the width; the pixel itself is
  // taken as 32 bits.
  auto* row = static_cast<unsigned char*>(surface->pixels) + static_cast<std::size_t>(y) * surface->pitch;
  reinterpret_cast<Uint32*>(row)[x] = value;
}

}  // namespace

void WriteBmp(const std::filesystem::path& path, int width, int height, Rgb (*colour)(int, int)) {
  SDL_Surface* argb = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(argb, nullptr);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      Rgb c = colour(x, y);
      // Alpha is forced to 0xff so every pixel is opaque before the alpha is dropped.
      PutPixel(argb, x, y, 0xff000000u | (Uint32(c.r) << 16) | (Uint32(c.g) << 8) | Uint32(c.b));
    }
  }
  // BGR24 has no alpha channel, so SDL_SaveBMP writes a 24-bit BMP without alpha.
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(argb, SDL_PIXELFORMAT_BGR24, 0);
  SDL_FreeSurface(argb);
  ASSERT_NE(rgb, nullptr);
  ASSERT_EQ(SDL_SaveBMP(rgb, path.c_str()), 0) << SDL_GetError();
  SDL_FreeSurface(rgb);
}

void WritePngWithAlpha(const std::filesystem::path& path, int width, int height,
                       Rgb (*colour)(int, int), int (*alpha)(int, int)) {
  SDL_Surface* argb = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(argb, nullptr);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      Rgb c = colour(x, y);
      PutPixel(argb, x, y,
               (Uint32(alpha(x, y)) << 24) | (Uint32(c.r) << 16) | (Uint32(c.g) << 8) | Uint32(c.b));
    }
  }
  ASSERT_EQ(IMG_SavePNG(argb, path.c_str()), 0) << IMG_GetError();
  SDL_FreeSurface(argb);
}

int RunLockProbe(const std::filesystem::path& workdir, const std::string& title) {
  // argv[0] is the probe's path, followed by WORKDIR and TITLE, the three arguments lock_probe
  // checks for.
  std::string probe = TANO_LOCK_PROBE;
  std::string dir = workdir.string();
  // argv needs char*: the two local strings give writable buffers, and the title only loses its
  // const.
  char* argv[] = {probe.data(), dir.data(), const_cast<char*>(title.c_str()), nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, probe.c_str(), nullptr, nullptr, argv, environ) != 0) return -1;
  int status = 0;
  // A failed spawn, a failed wait or a death by signal all give -1, which cannot be mistaken for
  // the probe's 0, 2 or 3.
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

}  // namespace kit_test
