/*
 * Turns the keyboard and at most one open joystick into ReadPadState bits. The event pump's device
 * events keep pad_ on one plugged-in pad. Each read pumps SDL first, so the states are those of
 * the moment of the call.
 */
#include "platform/sdl/input.h"

#include "platform/kit.h"

namespace tano_kit {

int PadBits(bool keyZ, bool keyS, bool button0, bool button4) {
  int bits = 0;
  if (keyZ || button0) bits |= kPadTurn;
  if (keyS || button4) bits |= kPadStart;
  return bits;
}

void CInput::Close() {
  if (pad_ != nullptr) {
    SDL_JoystickClose(pad_);
    pad_ = nullptr;
  }
}

void CInput::OnDeviceAdded(int deviceIndex) {
  // Only one pad is held; later pads are ignored until it is unplugged.
  if (pad_ != nullptr) return;
  pad_ = SDL_JoystickOpen(deviceIndex);
  if (pad_ == nullptr) {
    log_.Line("Pad: cannot open device %d: %s", deviceIndex, SDL_GetError());
    return;
  }
  log_.Line("Pad: \"%s\", %d buttons", SDL_JoystickName(pad_), SDL_JoystickNumButtons(pad_));
}

void CInput::OnDeviceRemoved(SDL_JoystickID instance) {
  if (pad_ == nullptr || SDL_JoystickInstanceID(pad_) != instance) return;
  log_.Line("Pad: \"%s\" unplugged", SDL_JoystickName(pad_));
  Close();
  // Takes the first other listed pad that opens, skipping the unplugged one by its instance ID.
  for (int i = 0; i < SDL_NumJoysticks() && pad_ == nullptr; ++i) {
    if (SDL_JoystickGetDeviceInstanceID(i) != instance) OnDeviceAdded(i);
  }
}

bool CInput::ScancodeDown(SDL_Keycode key) const {
  int count = 0;
  const Uint8* keys = SDL_GetKeyboardState(&count);
  // The key by its label in the current layout (the Z key of an AZERTY keyboard too).
  SDL_Scancode code = SDL_GetScancodeFromKey(key);
  // code < count bounds the index into the state array; an unknown key reads as not held.
  return keys != nullptr && code > SDL_SCANCODE_UNKNOWN && code < count && keys[code] != 0;
}

int CInput::ReadPad(int source) {
  if (source != kPadWithKeyboard) return 0;
  SDL_PumpEvents();  // the state at the moment of the call
  bool button0 = false;
  bool button4 = false;
  if (pad_ != nullptr) {
    button0 = SDL_JoystickGetButton(pad_, 0) != 0;
    button4 = SDL_JoystickGetButton(pad_, 4) != 0;
  }
  return PadBits(ScancodeDown(SDLK_z), ScancodeDown(SDLK_s), button0, button4);
}

int CInput::KeyDown(int key) {
  if (key != kKeyEscape) return 0;
  SDL_PumpEvents();
  return ScancodeDown(SDLK_ESCAPE) ? 1 : 0;
}

}  // namespace tano_kit
