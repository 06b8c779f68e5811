// The window icon on Windows: the program's own icon resource. The window class already shows
// it (window_class_windows.cpp); this surface is for SDL_SetWindowIcon, so that setting the
// icon again gives the same picture rather than SDL's default.
#include <windows.h>

#include "platform/sdl/window.h"

namespace tano_kit {

constexpr int kIconSize = 32;

namespace {

// The 32-bit colour bitmap of an icon, rows top down, BGRA: ARGB8888 in SDL's terms.
SDL_Surface* IconPixels(HICON icon) {
  ICONINFO info{};
  if (!GetIconInfo(icon, &info)) return nullptr;
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, kIconSize, kIconSize, 32, SDL_PIXELFORMAT_ARGB8888);
  BITMAPINFO format{};
  format.bmiHeader.biSize = sizeof(format.bmiHeader);
  format.bmiHeader.biWidth = kIconSize;
  format.bmiHeader.biHeight = -kIconSize;
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 32;
  format.bmiHeader.biCompression = BI_RGB;
  HDC screen = GetDC(nullptr);
  bool read = surface != nullptr && info.hbmColor != nullptr &&
              GetDIBits(screen, info.hbmColor, 0, kIconSize, surface->pixels, &format,
                        DIB_RGB_COLORS) == kIconSize;
  ReleaseDC(nullptr, screen);
  if (info.hbmColor != nullptr) DeleteObject(info.hbmColor);
  if (info.hbmMask != nullptr) DeleteObject(info.hbmMask);
  if (!read) {
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return surface;
}

}  // namespace

SDL_Surface* MakeIconSurface(int resource) {
  HANDLE icon = LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(resource), IMAGE_ICON,
                           kIconSize, kIconSize, LR_DEFAULTCOLOR);
  if (icon == nullptr) return nullptr;
  SDL_Surface* surface = IconPixels(static_cast<HICON>(icon));
  DestroyIcon(static_cast<HICON>(icon));
  return surface;
}

}  // namespace tano_kit
