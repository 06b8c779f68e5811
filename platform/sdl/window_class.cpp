// The window class on X11 (and Wayland's app id): SDL 2 takes it from this variable when its
// video driver starts, else from the program's file name.
#include <cstdlib>

#include "platform/sdl/window.h"

namespace tano_kit {

namespace {
constexpr const char* kClassVariable = "SDL_VIDEO_X11_WMCLASS";
}  // namespace

void CWindow::NameClass() {
  int result = settings.title.empty() ? unsetenv(kClassVariable)
                                      : setenv(kClassVariable, settings.title.c_str(), 1);
  if (result != 0) {
    log_.Line("Window: cannot name the class \"%s\"", settings.title.c_str());
  } else if (!settings.title.empty()) {
    log_.Line("Window: class \"%s\"", settings.title.c_str());
  }
}

// The variable names only the windows of SDL's next video start: nothing to undo.
void CWindow::ReleaseClass() {}

}  // namespace tano_kit
