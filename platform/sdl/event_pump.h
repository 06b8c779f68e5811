// The window's events: close requests, focus and minimising, pads plugged in and out.
#pragma once

#include <SDL.h>

#include "platform/sdl/input.h"

namespace tano_kit {

class CEventPump {
 public:
  void Reset();  // at each start: open, active (a window that never got a focus event is active)

  // Handles every waiting event; while the window is minimised or unfocused, waits for events
  // until it is restored and focused again or closed. Non-zero once the window is closed, and
  // from then on.
  int Pump(CInput& input);

  bool Closed() const { return closed_; }
  bool Active() const { return focused_ && !minimized_; }

 private:
  void Handle(const SDL_Event& event, CInput& input);

  bool closed_ = false;
  bool focused_ = true;
  bool minimized_ = false;
};

}  // namespace tano_kit
