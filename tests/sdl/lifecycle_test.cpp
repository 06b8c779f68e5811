// StartKit / StopKit, the log, the single-instance lock, the window settings.
#include <SDL.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "kit_test_support.h"
#include "platform/kit.h"
#include "platform/sdl/kit_internal.h"
#include "platform/sdl/window.h"
#include "tanotano_icon.h"

namespace kit_test {
namespace {

using Lifecycle = KitTest;

// Each round checks that StopKit clears the window and the renderer and leaves the kit ready to
// start again.
TEST_F(Lifecycle, StartsAndStopsAgainAndAgain) {
  for (int round = 0; round < 3; ++round) {
    ASSERT_EQ(StartKit(), 0) << ReadText(work_ / "Log.txt");
    ASSERT_NE(tano_kit::TestWindow(), nullptr);
    ASSERT_NE(tano_kit::TestRenderer(), nullptr);
    EXPECT_EQ(StopKit(), 0);
    EXPECT_EQ(tano_kit::TestWindow(), nullptr);
    EXPECT_EQ(tano_kit::TestRenderer(), nullptr);
  }
  // The kit was stopped at the end of the last round.
  EXPECT_EQ(StopKit(), -1);  // not started
}

TEST_F(Lifecycle, SecondStartWhileStartedIsRefused) {
  Start();
  // The refusal must leave the running kit as it was: its window still exists.
  EXPECT_EQ(StartKit(), -1);
  EXPECT_NE(tano_kit::TestWindow(), nullptr);
}

// The client area is the 576 x 448 from SetUp, both as the window's size and as the renderer's
// output size.
TEST_F(Lifecycle, WindowHasTheTitleAndClientArea) {
  SetWindowTitle("TANO TANO");
  Start();
  SDL_Window* window = tano_kit::TestWindow();
  EXPECT_STREQ(SDL_GetWindowTitle(window), "TANO TANO");
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window, &width, &height);
  EXPECT_EQ(width, 576);
  EXPECT_EQ(height, 448);
  SDL_GetRendererOutputSize(tano_kit::TestRenderer(), &width, &height);
  EXPECT_EQ(width, 576);
  EXPECT_EQ(height, 448);
  EXPECT_EQ(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN, 0u);
}

// Settings given before Start are kept and used by it; a refused call, such as width 0 or depth 7,
// leaves the earlier 320 x 200 in force.
TEST_F(Lifecycle, ScreenSettingsAreStoredBeforeStart) {
  EXPECT_EQ(ConfigureScreen(320, 200, 32), 0);
  EXPECT_EQ(ConfigureScreen(0, 200, 32), -1);
  EXPECT_EQ(ConfigureScreen(320, 200, 7), -1);
  EXPECT_EQ(ChangeWindowMode(1), 0);
  EXPECT_EQ(ChangeWindowMode(0), -1);  // full screen is not supported: stays windowed
  Start();
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(tano_kit::TestWindow(), &width, &height);
  EXPECT_EQ(width, 320);
  EXPECT_EQ(height, 200);
  EXPECT_EQ(ConfigureScreen(576, 448, 32), -1);  // too late once started
}

TEST_F(Lifecycle, DrawTargetCursorAndMouse) {
  // Before Start no target is accepted; once started only kBackBuffer is, and 0 and -1 are
  // refused.
  EXPECT_EQ(SelectDrawTarget(kBackBuffer), -1);  // not started
  Start();
  EXPECT_EQ(SelectDrawTarget(kBackBuffer), 0);
  EXPECT_EQ(SelectDrawTarget(0), -1);
  EXPECT_EQ(SelectDrawTarget(-1), -1);
  EXPECT_EQ(SetCursorVisible(0), 0);
  // SetCursorVisible is checked against SDL's own cursor state.
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
  EXPECT_EQ(SetCursorVisible(1), 0);
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
  EXPECT_EQ(MoveMouseTo(0, 0), 0);
}

TEST_F(Lifecycle, ClearFillsTheBackBufferWithBlackAndPresentShowsIt) {
  Start();
  // The coloured fill comes first, so black at both corners of the 576 x 448 buffer can only come
  // from ClearTargetScreen.
  FillBackBuffer({200, 100, 50});
  ASSERT_EQ(PixelAt(5, 5), (Rgb{200, 100, 50}));
  EXPECT_EQ(ClearTargetScreen(), 0);
  EXPECT_EQ(PixelAt(0, 0), (Rgb{0, 0, 0}));
  EXPECT_EQ(PixelAt(575, 447), (Rgb{0, 0, 0}));
  EXPECT_EQ(PresentBackBuffer(), 0);
}

TEST_F(Lifecycle, GameIconResourceIsAccepted) {
  // Only resource 101 is accepted; the log names it once the kit has started.
  EXPECT_EQ(SetWindowIconResource(101), 0);
  EXPECT_EQ(SetWindowIconResource(7), -1);
  Start();
  EXPECT_NE(ReadText(work_ / "Log.txt").find("icon of resource 101"), std::string::npos);
}

// The compiled-in RGBA bytes must reach ARGB8888 unchanged in value: bytes (10, 20, 30, 255) are
// expected as 0xFF0A141E.
TEST(WindowIcon, IsTheCompiledInPictureInItsOwnColours) {
  EXPECT_EQ(tano_kit::MakeIconSurface(7), nullptr);
  SDL_Surface* icon = tano_kit::MakeIconSurface(101);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->w, kIconWidth);
  EXPECT_EQ(icon->h, kIconHeight);
  ASSERT_EQ(icon->format->format, SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; y < kIconHeight; ++y) {
    for (int x = 0; x < kIconWidth; ++x) {
      const unsigned char* rgba = kIconPixels + 4 * (y * kIconWidth + x);
      // Rows are `pitch` bytes apart, so each row's start comes from pitch, not from the width.
      Uint32 pixel = reinterpret_cast<const Uint32*>(
          static_cast<const unsigned char*>(icon->pixels) + y * icon->pitch)[x];
      Uint32 expected =
          (Uint32(rgba[3]) << 24) | (Uint32(rgba[0]) << 16) | (Uint32(rgba[1]) << 8) | rgba[2];
      ASSERT_EQ(pixel, expected) << x << ", " << y;
    }
  }
  SDL_FreeSurface(icon);
}

TEST_F(Lifecycle, LogIsDeletedAndRewrittenAtEachStart) {
  // A stale log from earlier must be gone after Start: the log is made anew, not appended to.
  WriteBytes(work_ / "Log.txt", {'s', 't', 'a', 'l', 'e', '\n'});
  Start();
  std::string first = ReadText(work_ / "Log.txt");
  EXPECT_EQ(first.find("stale"), std::string::npos);
  EXPECT_NE(first.find("Video: driver dummy"), std::string::npos) << first;
  EXPECT_NE(first.find("Renderer:"), std::string::npos) << first;
  EXPECT_NE(first.find("Audio: driver"), std::string::npos) << first;
  EXPECT_NE(first.find("StartKit: ready"), std::string::npos) << first;
  EXPECT_EQ(LoadImageFile("missing.dat", 0), -1);
  // Read while the kit is still running, so the refusal must already be on disk.
  ASSERT_NE(ReadText(work_ / "Log.txt").find("missing.dat"), std::string::npos);  // flushed at once
  StopKit();
  EXPECT_NE(ReadText(work_ / "Log.txt").find("StopKit"), std::string::npos);
  Start();
  std::string second = ReadText(work_ / "Log.txt");
  // The second Start again begins a new log, so nothing logged before it is left.
  EXPECT_EQ(second.find("missing.dat"), std::string::npos);
  EXPECT_NE(second.find("StartKit: ready"), std::string::npos);
}

TEST_F(Lifecycle, LockFileIsNamedAfterTheTitleInTheRuntimeFolder) {
  SetWindowTitle("TANO TANO");
  // Spaces in the title become underscores in the lock file's name.
  EXPECT_EQ(tano_kit::TestLockPath("TANO TANO"), (runtime_ / "TANO_TANO.lock").string());
  Start();
  EXPECT_TRUE(std::filesystem::exists(runtime_ / "TANO_TANO.lock"));
  EXPECT_NE(ReadText(work_ / "Log.txt").find("TANO_TANO.lock"), std::string::npos);
}

TEST_F(Lifecycle, LockFallsBackToTheTempFolder) {
  unsetenv("XDG_RUNTIME_DIR");
  setenv("TMPDIR", runtime_.c_str(), 1);
  // With XDG_RUNTIME_DIR unset, TMPDIR is used, and '/' and ' ' both become '_'; an empty
  // XDG_RUNTIME_DIR counts as unset.
  EXPECT_EQ(tano_kit::TestLockPath("a/b c"), (runtime_ / "a_b_c.lock").string());
  setenv("XDG_RUNTIME_DIR", "", 1);
  EXPECT_EQ(tano_kit::TestLockPath("x"), (runtime_ / "x.lock").string());
  // SetUp does not reset TMPDIR, so the test puts the environment back itself.
  setenv("XDG_RUNTIME_DIR", runtime_.c_str(), 1);
  unsetenv("TMPDIR");
}

// A runtime folder that does not exist sends the lock to TMPDIR; the probe inherits both
// variables, finds the same lock, and gets 3 until StopKit frees it.
TEST_F(Lifecycle, UnusableRuntimeFolderPutsTheLockInTheTempFolder) {
  std::filesystem::create_directories(folder_ / "tmp");
  setenv("XDG_RUNTIME_DIR", (folder_ / "no-such-folder").c_str(), 1);
  setenv("TMPDIR", (folder_ / "tmp").c_str(), 1);
  SetWindowTitle("TANO TANO");
  Start();
  EXPECT_TRUE(std::filesystem::exists(folder_ / "tmp" / "TANO_TANO.lock"));
  std::filesystem::create_directories(folder_ / "other");
  EXPECT_EQ(RunLockProbe(folder_ / "other", "TANO TANO"), 3);  // still one copy only
  StopKit();
  EXPECT_EQ(RunLockProbe(folder_ / "other", "TANO TANO"), 0);
  unsetenv("TMPDIR");
}

TEST_F(Lifecycle, SecondProcessIsRefusedWhileTheFirstHoldsTheKit) {
  SetWindowTitle("TANO TANO");
  Start();
  // The log as it was, so the refused probe can be shown to have added to it and not rewritten it.
  std::string before = ReadText(work_ / "Log.txt");
  // The second copy runs in the same working directory: it must not rewrite the log.
  EXPECT_EQ(RunLockProbe(work_, "TANO TANO"), 3);
  std::string after = ReadText(work_ / "Log.txt");
  EXPECT_EQ(after.substr(0, before.size()), before);
  EXPECT_NE(after.find("StartKit: refused, another copy holds"), std::string::npos) << after;
  // Another title is another lock.
  std::filesystem::create_directories(folder_ / "other");
  // The probe's other folder keeps its log away from the one read here.
  EXPECT_EQ(RunLockProbe(folder_ / "other", "SOMETHING ELSE"), 0);
  StopKit();
  EXPECT_EQ(RunLockProbe(folder_ / "other", "TANO TANO"), 0);
  // And the first can start again after the second has gone.
  Start();
}

// Set by the last exit handler registered, so the first to run: SDL freeing memory after it
// means the kit is torn down inside exit(), where a display that went away makes SDL spin.
std::atomic<bool> exiting{false};
// SDL's own free, kept so that FreeUnlessExiting can pass calls on to it.
SDL_free_func sdlFree = nullptr;
// Distinct from the exit code 1 the test expects, so a teardown inside exit() fails the test.
constexpr int kTornDownAtExit = 3;

// Takes SDL's place as its free; once exit() has begun, any freeing ends the process at once
// through _exit, which runs no further handlers.
void FreeUnlessExiting(void* memory) {
  if (exiting) _exit(kTornDownAtExit);
  sdlFree(memory);
}

// As the game ends after LOAD FILE ERROR, or as Xlib ends it when the display goes away.
void StartAndExitWithoutStopKit() {
  SDL_malloc_func sdlMalloc = nullptr;
  SDL_calloc_func sdlCalloc = nullptr;
  SDL_realloc_func sdlRealloc = nullptr;
  // All four functions are fetched so that the three others can be handed back unchanged and only
  // free is replaced.
  SDL_GetMemoryFunctions(&sdlMalloc, &sdlCalloc, &sdlRealloc, &sdlFree);
  SDL_SetMemoryFunctions(sdlMalloc, sdlCalloc, sdlRealloc, FreeUnlessExiting);
  // Code 2 tells a failed start apart from both expected outcomes.
  if (StartKit() != 0) _exit(2);
  LoadImageFile("missing.dat", 0);
  std::atexit([] { exiting = true; });
  // exit() runs the handlers registered with atexit, the kit's included; code 1 can only be
  // reached if none of them makes SDL free memory.
  std::exit(1);
}

TEST_F(Lifecycle, ExitWithoutStopKitTearsNothingDownAndFreesTheLock) {
  SetWindowTitle("TANO TANO");
  // EXPECT_EXIT runs the function in a child process, so the kit in this process is not touched.
  EXPECT_EXIT(StartAndExitWithoutStopKit(), testing::ExitedWithCode(1), "");
  const std::string log = ReadText(work_ / "Log.txt");
  EXPECT_NE(log.find("missing.dat"), std::string::npos) << log;
  EXPECT_EQ(log.find("StopKit"), std::string::npos) << log;
  std::filesystem::create_directories(folder_ / "other");
  // The lock is gone with the process that held it, though StopKit never ran.
  EXPECT_EQ(RunLockProbe(folder_ / "other", "TANO TANO"), 0);
}

TEST_F(Lifecycle, NoVideoMeansNoStartAndNothingHalfStarted) {
  struct Case {
    const char* why;
    const char* driver;  // SDL_VIDEODRIVER, unset when null
    const char* logged;
  };
  // Without a display and without a driver named, SDL would fall back to one that draws nowhere.
  const Case cases[] = {
      {"an unknown driver", "no-such-video-driver", "Video: cannot start: "},
      {"no display", nullptr, "Video: cannot start: no display to open a window on"},
  };
  // With no display left, the case with no driver named has nothing to open a window on.
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    if (c.driver != nullptr) {
      setenv("SDL_VIDEODRIVER", c.driver, 1);
    } else {
      unsetenv("SDL_VIDEODRIVER");
    }
    EXPECT_EQ(StartKit(), -1);
    EXPECT_EQ(tano_kit::TestWindow(), nullptr);
    const std::string log = ReadText(work_ / "Log.txt");
    EXPECT_NE(log.find(c.logged), std::string::npos) << log;
    // SDL_WasInit(0) is zero only when no SDL subsystem is left running after the failed start.
    EXPECT_EQ(SDL_WasInit(0), 0u);
    // The lock was released: a probe on the dummy driver takes it.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    // The title is the one SetUp gave, so the probe needs the same lock; it runs in folder_ so its
    // log does not replace work_/Log.txt.
    EXPECT_EQ(RunLockProbe(folder_, "TANO TANO kit test"), 0);
  }
  // The loop ends with SDL_VIDEODRIVER set to dummy again, so this start has to succeed.
  Start();
}

TEST_F(Lifecycle, CallsBeforeStartFailQuietly) {
  EXPECT_EQ(ClearTargetScreen(), -1);
  EXPECT_EQ(PresentBackBuffer(), -1);
  EXPECT_EQ(DrawImageAt(0, 0, 0, 1), -1);
  EXPECT_EQ(LoadImageFile("x.dat", 0), -1);
  EXPECT_EQ(LoadSoundFile("x.dat", 3, -1), -1);
  EXPECT_EQ(StartSound(0, 1, 1), -1);
  EXPECT_EQ(ReadPadState(kPadWithKeyboard), 0);
  EXPECT_EQ(IsKeyDown(kKeyEscape), 0);
  // Unlike the other calls, PumpMessages gives a nonzero value before Start.
  EXPECT_NE(PumpMessages(), 0);
}

}  // namespace
}  // namespace kit_test
