// Keyboard and the first joystick.
#pragma once

#include <SDL.h>

#include "platform/sdl/kit_log.h"

namespace tano_kit {

// ReadPadState's bits for what is held: 0x10 for Z or raw button 0, 0x100 for S or raw button 4.
int PadBits(bool keyZ, bool keyS, bool button0, bool button4);

class CInput {
 public:
  explicit CInput(CKitLog& log) : log_(log) {}
  CInput(const CInput&) = delete;
  CInput& operator=(const CInput&) = delete;
  ~CInput() { Close(); }

  void Close();  // lets the pad go

  // SDL_JOYDEVICEADDED / SDL_JOYDEVICEREMOVED, from the pump: a pad plugged in while none is
  // held is opened; the held one unplugged is let go (and the next pad present, if any, taken).
  void OnDeviceAdded(int deviceIndex);
  void OnDeviceRemoved(SDL_JoystickID instance);

  // 0x1001: the first pad merged with the keyboard; any other source: 0.
  int ReadPad(int source);
  // 1 (Escape): 1 while held; any other key code: 0.
  int KeyDown(int key);

  SDL_Joystick* Pad() const { return pad_; }

 private:
  bool ScancodeDown(SDL_Keycode key) const;

  CKitLog& log_;
  SDL_Joystick* pad_ = nullptr;
};

}  // namespace tano_kit
