// The Windows calls of platform/win.h, elsewhere than on Windows.
#include "platform/win.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "platform/sdl/kit_state.h"

// A real message box (caption as title, the text, one OK button), with or without a window.
// What it says goes to the kit's log: the game gives the failure its own line on stderr.
int MessageBoxA(HWND /*owner*/, LPCSTR text, LPCSTR caption, UINT /*type*/) {
  const char* t = text != nullptr ? text : "";
  const char* c = caption != nullptr ? caption : "";
  tano_kit::CKitLog& log = tano_kit::Kit().log;
  log.Line("Message box \"%s\": %s", c, t);
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, c, t, nullptr) != 0) {
    log.Line("Message box: not shown: %s", SDL_GetError());
  }
  return 1;  // IDOK
}

void Sleep(DWORD milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}
