// The Windows calls of platform/win.h, elsewhere than on Windows.
#include "platform/win.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <thread>

// A real message box (caption as title, the text, one OK button), with or without a window,
// and the same "caption: text" on stderr, where it stands when no display is available.
int MessageBoxA(HWND /*owner*/, LPCSTR text, LPCSTR caption, UINT /*type*/) {
  const char* t = text != nullptr ? text : "";
  const char* c = caption != nullptr ? caption : "";
  std::fprintf(stderr, "%s: %s\n", c, t);
  std::fflush(stderr);
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, c, t, nullptr);
  return 1;  // IDOK
}

void Sleep(DWORD milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}
