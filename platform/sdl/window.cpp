/*
 * Creates the SDL window from settings, sets its icon, and attaches a renderer. Renderers are
 * tried in order: accelerated with vsync, then software with vsync, then plain software. Open
 * closes any earlier window first, and it destroys the new window again if no renderer can be
 * made, so the window and renderer exist together or not at all.
 */
#include "platform/sdl/window.h"

namespace tano_kit {

bool CWindow::Open() {
  Close();
  window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             settings.width, settings.height, SDL_WINDOW_SHOWN);
  if (window_ == nullptr) {
    log_.Line("Window: cannot create %d x %d: %s", settings.width, settings.height, SDL_GetError());
    return false;
  }
  log_.Line("Window: \"%s\", client area %d x %d, windowed", settings.title.c_str(), settings.width,
            settings.height);
  // A missing icon is only logged and does not fail Open.
  if (settings.iconResource != 0 && !ApplyIcon(settings.iconResource)) {
    log_.Line("Window: no icon for resource %d", settings.iconResource);
  }
  if (!CreateRenderer()) {
    SDL_DestroyWindow(window_);
    window_ = nullptr;
    return false;
  }
  return true;
}

bool CWindow::CreateRenderer() {
  const Uint32 attempts[] = {
      SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC,
      SDL_RENDERER_SOFTWARE | SDL_RENDERER_PRESENTVSYNC,
      SDL_RENDERER_SOFTWARE,
  };
  // The first renderer SDL creates wins; each refusal is logged with SDL's reason.
  for (Uint32 flags : attempts) {
    renderer_ = SDL_CreateRenderer(window_, -1, flags);
    if (renderer_ != nullptr) break;
    log_.Line("Renderer: none with flags 0x%x: %s", static_cast<unsigned>(flags), SDL_GetError());
  }
  if (renderer_ == nullptr) return false;
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  log_.Line("Renderer: %s (%s, %s), back buffer %d x %d, 32 bits", info.name,
            (info.flags & SDL_RENDERER_ACCELERATED) != 0 ? "accelerated" : "software",
            (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 ? "vsync" : "no vsync", width, height);
  // Drawing overwrites rather than blends, and the back buffer starts cleared to opaque black.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  return true;
}

bool CWindow::ApplyIcon(int resource) {
  if (window_ == nullptr) return false;
  SDL_Surface* icon = MakeIconSurface(resource);
  if (icon == nullptr) return false;
  SDL_SetWindowIcon(window_, icon);
  // SDL_SetWindowIcon copies the surface, so it is freed right away.
  SDL_FreeSurface(icon);
  log_.Line("Window: icon of resource %d", resource);
  return true;
}

void CWindow::Close() {
  // The renderer is destroyed before the window it draws to.
  if (renderer_ != nullptr) {
    SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
  }
  if (window_ != nullptr) {
    SDL_DestroyWindow(window_);
    window_ = nullptr;
  }
}

}  // namespace tano_kit
