// The kit's one global state: a log, the single-instance lock, the window, pictures, sounds,
// input, the event pump and chance, each in its own class.
#pragma once

#include "platform/sdl/chance.h"
#include "platform/sdl/event_pump.h"
#include "platform/sdl/input.h"
#include "platform/sdl/instance_lock.h"
#include "platform/sdl/kit_log.h"
#include "platform/sdl/pictures.h"
#include "platform/sdl/sounds.h"
#include "platform/sdl/window.h"

namespace tano_kit {

constexpr const char* kLogFileName = "Log.txt";

class CKit {
 public:
  CKit() = default;
  CKit(const CKit&) = delete;
  CKit& operator=(const CKit&) = delete;
  // Never destroyed: a teardown of SDL inside exit(), which Xlib calls when the display goes
  // away, spins on the dead connection. StopKit stops the kit; the lock goes with the process.
  ~CKit() = delete;

  // 0, or -1 with nothing left started (the lock held elsewhere, no video, no window).
  int Start();
  // Frees everything; -1 when the kit was not started.
  int Stop();
  bool Started() const { return started_; }

  CKitLog log;
  CInstanceLock lock;
  CWindow window{log};
  CPictures pictures{log};
  CSounds sounds{log};
  CInput input{log};
  CEventPump pump;
  CChance chance;

 private:
  // Undoes a start that got as far as SDL_Init; returns -1.
  int AbandonStart();

  bool started_ = false;
};

CKit& Kit();

}  // namespace tano_kit
