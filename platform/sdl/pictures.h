// Pictures: one texture a loaded file; every handle (a whole file or a cut) is a rectangle on
// one of those textures, so cutting never copies pixels and a sheet stays one texture.
#pragma once

#include <SDL.h>

#include <vector>

#include "platform/sdl/kit_log.h"

namespace tano_kit {

// The transparency rule, applied to an ARGB8888 surface before it becomes a texture: without
// an alpha channel, pixels of exactly (0, 0, 0) get alpha 0 and all others alpha 255; with one,
// the alpha stays as decoded.
void ApplyTransparencyRule(SDL_Surface* argb8888, bool hasAlpha);

class CPictures {
 public:
  explicit CPictures(CKitLog& log) : log_(log) {}
  CPictures(const CPictures&) = delete;
  CPictures& operator=(const CPictures&) = delete;
  ~CPictures() { FreeAll(); }

  int Load(SDL_Renderer* renderer, const char* fileName);
  int Cut(int x, int y, int width, int height, int picture);
  int Draw(SDL_Renderer* renderer, int x, int y, int picture, int transparent);
  void FreeAll();  // every texture; every handle becomes invalid

  bool Valid(int picture) const;
  // The picture's rectangle on its texture; false for an invalid handle.
  bool Rect(int picture, SDL_Rect* rect) const;
  int TextureCount() const { return static_cast<int>(textures_.size()); }

 private:
  struct Picture {
    int texture;
    SDL_Rect rect;
  };
  struct Texture {
    SDL_Texture* texture;
    SDL_BlendMode mode;
  };

  CKitLog& log_;
  std::vector<Texture> textures_;
  std::vector<Picture> pictures_;
};

}  // namespace tano_kit
