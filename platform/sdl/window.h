// The window and its renderer. The renderer's output, the window's client area, is the back
// buffer: ConfigureScreen's size (576 x 448 for the game), 32 bits a pixel.
#pragma once

#include <SDL.h>

#include <string>

#include "platform/sdl/kit_log.h"

namespace tano_kit {

// What SetWindowTitle, SetWindowIconResource, ConfigureScreen and ChangeWindowMode store
// before StartKit.
struct ScreenSettings {
  std::string title;
  int iconResource = 0;  // 0: none; 101: the game's icon compiled into the program
  int width = 576;
  int height = 448;
  int bits = 32;
};

class CWindow {
 public:
  explicit CWindow(CKitLog& log) : log_(log) {}
  CWindow(const CWindow&) = delete;
  CWindow& operator=(const CWindow&) = delete;
  ~CWindow() { Close(); }

  ScreenSettings settings;

  // Names the window class after settings.title (X11's WM_CLASS, the Windows window class with
  // the icon resource's icons); before SDL_Init, which fixes the class. An empty title keeps
  // SDL's own class.
  void NameClass();
  // Undoes NameClass; after SDL_Quit.
  void ReleaseClass();

  // Creates the window (title, client area, windowed, icon) and a renderer with vsync:
  // accelerated where possible, else software. False, with nothing left open, on failure.
  bool Open();
  void Close();

  SDL_Window* Window() const { return window_; }
  SDL_Renderer* Renderer() const { return renderer_; }

  // Applies the icon of `resource` to the open window; false when there is no such icon.
  bool ApplyIcon(int resource);

 private:
  bool CreateRenderer();

  CKitLog& log_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

// The icon of a resource number as a new surface (the caller frees it), or null.
SDL_Surface* MakeIconSurface(int resource);

}  // namespace tano_kit
