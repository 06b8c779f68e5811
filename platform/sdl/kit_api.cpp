// The free functions of platform/kit.h, on the kit's global state.
#include <SDL.h>

#include "platform/kit.h"
#include "platform/sdl/kit_state.h"

using tano_kit::Kit;

int SetWindowTitle(const char* title) {
  if (title == nullptr) return -1;
  Kit().window.settings.title = title;
  if (SDL_Window* window = Kit().window.Window()) SDL_SetWindowTitle(window, title);
  return 0;
}

// 101 is the game's icon; any other resource is stored and gives no icon (-1).
int SetWindowIconResource(int resource) {
  SDL_Surface* icon = tano_kit::MakeIconSurface(resource);
  if (icon == nullptr) return -1;
  SDL_FreeSurface(icon);
  Kit().window.settings.iconResource = resource;
  if (Kit().Started()) Kit().window.ApplyIcon(resource);
  return 0;
}

// Before StartKit only. The back buffer is 32 bits whatever `bits` says (16, 24 or 32).
int ConfigureScreen(int width, int height, int bits) {
  if (Kit().Started() || width <= 0 || height <= 0) return -1;
  if (bits != 16 && bits != 24 && bits != 32) return -1;
  Kit().window.settings.width = width;
  Kit().window.settings.height = height;
  Kit().window.settings.bits = bits;
  return 0;
}

// Only windowed mode is supported: 1 gives 0; 0 (full screen) gives -1 and stays windowed.
int ChangeWindowMode(int windowed) { return windowed != 0 ? 0 : -1; }

int StartKit() { return Kit().Start(); }

int StopKit() { return Kit().Stop(); }

// Non-zero once the window is closed, and also when the kit is not started.
int PumpMessages() {
  if (!Kit().Started()) return 1;
  return Kit().pump.Pump(Kit().input);
}

int ClearTargetScreen() {
  SDL_Renderer* renderer = Kit().window.Renderer();
  if (renderer == nullptr) return -1;
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  return SDL_RenderClear(renderer) == 0 ? 0 : -1;
}

int PresentBackBuffer() {
  SDL_Renderer* renderer = Kit().window.Renderer();
  if (renderer == nullptr) return -1;
  SDL_RenderPresent(renderer);
  return 0;
}

int SelectDrawTarget(int target) {
  SDL_Renderer* renderer = Kit().window.Renderer();
  if (renderer == nullptr || target != kBackBuffer) return -1;
  return SDL_SetRenderTarget(renderer, nullptr) == 0 ? 0 : -1;
}

int SetCursorVisible(int visible) {
  if (!Kit().Started()) return -1;
  return SDL_ShowCursor(visible != 0 ? SDL_ENABLE : SDL_DISABLE) < 0 ? -1 : 0;
}

int MoveMouseTo(int x, int y) {
  SDL_Window* window = Kit().window.Window();
  if (window == nullptr) return -1;
  SDL_WarpMouseInWindow(window, x, y);
  return 0;
}

// `flags` is not used (the game passes 0).
int LoadImageFile(const char* fileName, int /*flags*/) {
  return Kit().pictures.Load(Kit().window.Renderer(), fileName);
}

int CutImageRegion(int x, int y, int width, int height, int image) {
  return Kit().pictures.Cut(x, y, width, height, image);
}

int DrawImageAt(int x, int y, int image, int transparent) {
  return Kit().pictures.Draw(Kit().window.Renderer(), x, y, image, transparent);
}

// `flags` is not used (the game passes -1).
int LoadSoundFile(const char* fileName, int buffers, int /*flags*/) {
  return Kit().sounds.Load(fileName, buffers);
}

// `mode` and `restart` are not used: every start plays once from the beginning (the game
// passes 1, 1).
int StartSound(int sound, int /*mode*/, int /*restart*/) { return Kit().sounds.Start(sound); }

int ReadPadState(int source) {
  if (!Kit().Started()) return 0;
  return Kit().input.ReadPad(source);
}

int IsKeyDown(int key) {
  if (!Kit().Started()) return 0;
  return Kit().input.KeyDown(key);
}

int MillisecondClock(int /*unused*/) { return tano_kit::MonotonicMilliseconds(); }

// 0 for a limit below 0.
int RandomUpTo(int limit) { return Kit().chance.UpTo(limit); }
