#include "platform/sdl/kit_state.h"

#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/sdl/lost_display.h"

namespace tano_kit {

namespace {

// The drivers that put nothing on a screen are used only when asked for by name.
bool ShowsWindows(const char* driver) {
  if (SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr) return true;
  return std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

}  // namespace

CKit& Kit() {
  static CKit* const kit = new CKit;
  return *kit;
}

int CKit::Start() {
  if (started_) {
    log.Line("StartKit: already started");
    return -1;
  }
  const std::string& title = window.settings.title;
  std::string lockError;
  CInstanceLock::Result locked = lock.Acquire(title, &lockError);
  if (locked == CInstanceLock::Result::kHeldElsewhere) {
    // Log.txt belongs to the copy that runs: add one line, do not rewrite it.
    CKitLog::AppendLine(kLogFileName, "StartKit: refused, " + lockError);
    return -1;
  }
  if (!log.Open(kLogFileName)) {
    std::fprintf(stderr, "StartKit: cannot write %s; logging here\n", kLogFileName);
  }
  SDL_version linked;
  SDL_GetVersion(&linked);
  log.Line("TANO TANO kit on SDL %d.%d.%d", linked.major, linked.minor, linked.patch);
  if (locked == CInstanceLock::Result::kTaken) {
    log.Line("Lock: %s", lock.Path().c_str());
  } else {
    log.Line("Lock: none (%s); starting anyway", lockError.c_str());
  }
  chance.Seed(static_cast<unsigned>(MonotonicMilliseconds()));

  // Pads are read in the background too: the pump stands still while the window is inactive,
  // and a window that never got the focus (no window manager) is active.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  window.NameClass();
  EndOnLostDisplay(log);
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    log.Line("Video: cannot start: %s", SDL_GetError());
    return AbandonStart();
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  log.Line("Video: driver %s", driver);
  if (!ShowsWindows(driver)) {
    // Without a display SDL falls back to a driver that draws nowhere: the game would run,
    // holding its lock, with no window for the player to see or close.
    log.Line(
        "Video: cannot start: no display to open a window on (set SDL_VIDEODRIVER=%s to "
        "run without one)",
        driver);
    return AbandonStart();
  }
  if (!window.Open()) {
    return AbandonStart();
  }
  if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) {
    log.Line("Pad: no joystick support: %s", SDL_GetError());
  }
  sounds.OpenAudio();
  pump.Reset();
  started_ = true;
  log.Line("StartKit: ready");
  return 0;
}

int CKit::AbandonStart() {
  SDL_Quit();
  window.ReleaseClass();
  log.Close();
  lock.Release();
  return -1;
}

int CKit::Stop() {
  if (!started_) return -1;
  started_ = false;
  log.Line("StopKit");
  pictures.FreeAll();
  sounds.CloseAudio();
  input.Close();
  window.Close();
  SDL_Quit();
  window.ReleaseClass();
  log.Close();
  lock.Release();
  return 0;
}

}  // namespace tano_kit
