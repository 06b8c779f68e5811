/*
 * Drains SDL's event queue into three flags and the input's pad handling. Pump blocks in
 * SDL_WaitEvent while the window is inactive, so the game loop stalls until the window is focused
 * and shown again or closed.
 */
#include "platform/sdl/event_pump.h"

namespace tano_kit {

void CEventPump::Reset() {
  closed_ = false;
  focused_ = true;
  minimized_ = false;
}

int CEventPump::Pump(CInput& input) {
  // Once closed, no more events are read.
  if (closed_) return 1;
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) Handle(event, input);
  // Each wait handles one event, then drains the rest before Active is checked again.
  while (!closed_ && !Active()) {
    if (SDL_WaitEvent(&event) == 0) break;  // the event system failed: do not hang
    Handle(event, input);
    while (SDL_PollEvent(&event) != 0) Handle(event, input);
  }
  return closed_ ? 1 : 0;
}

void CEventPump::Handle(const SDL_Event& event, CInput& input) {
  switch (event.type) {
    case SDL_QUIT:
      closed_ = true;
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          closed_ = true;
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          focused_ = false;
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          focused_ = true;
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
        // Hiding and minimising both make the window inactive.
        case SDL_WINDOWEVENT_HIDDEN:
          minimized_ = true;
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
          minimized_ = false;
          break;
        default:
          break;
      }
      break;
    // Plugging and unplugging go to the input, which decides whether to open or let go of its pad.
    case SDL_JOYDEVICEADDED:
      input.OnDeviceAdded(event.jdevice.which);
      break;
    case SDL_JOYDEVICEREMOVED:
      input.OnDeviceRemoved(event.jdevice.which);
      break;
    default:
      break;
  }
}

}  // namespace tano_kit
