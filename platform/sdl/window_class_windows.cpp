// The window class on Windows: SDL registers its own "SDL_app" at SDL_Init unless the program
// has registered one first; SDL's windows then use that class. It takes its icons from the
// icon resource.
#include <windows.h>

#include <string>

#include "platform/sdl/window.h"

namespace tano_kit {

namespace {
// SDL_RegisterApp is counted: each registration made here is undone once.
bool registered = false;
}  // namespace

void CWindow::NameClass() {
  if (registered || settings.title.empty()) return;
  if (settings.iconResource != 0) {
    std::string icon = std::to_string(settings.iconResource);
    SDL_SetHint(SDL_HINT_WINDOWS_INTRESOURCE_ICON, icon.c_str());
    SDL_SetHint(SDL_HINT_WINDOWS_INTRESOURCE_ICON_SMALL, icon.c_str());
  }
  // The style SDL gives its own class.
  if (SDL_RegisterApp(settings.title.c_str(), CS_BYTEALIGNCLIENT | CS_OWNDC, nullptr) != 0) {
    log_.Line("Window: cannot register the class \"%s\": %s", settings.title.c_str(),
              SDL_GetError());
    return;
  }
  registered = true;
  log_.Line("Window: class \"%s\"", settings.title.c_str());
}

void CWindow::ReleaseClass() {
  if (!registered) return;
  SDL_UnregisterApp();
  registered = false;
}

}  // namespace tano_kit
