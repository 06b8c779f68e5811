// Pictures: every loaded file is put on a shared page texture, and every handle (a whole file
// or a cut) is a rectangle on a page, so cutting never copies pixels and drawing from several
// files does not switch textures. A file larger than a page starts a page of its own size.
#pragma once

#include <SDL.h>

#include <vector>

#include "platform/sdl/kit_log.h"
#include "platform/sdl/shelf_packer.h"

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
  // The loaded file whose rectangle on `texture` holds `source`: its size, and `source` taken
  // relative to it; false when none does. For measuring what the kit draws.
  bool FileUnder(SDL_Texture* texture, const SDL_Rect& source, SDL_Point* fileSize,
                 SDL_Rect* onFile) const;

  // The side of a page, or of a texture as large as the renderer takes when that is less.
  static constexpr int kPageSide = 512;

 private:
  struct Picture {
    int texture = -1;
    SDL_Rect rect{};
  };
  struct Texture {
    SDL_Texture* texture;
    SDL_BlendMode mode;
    CShelfPacker shelves;
  };

  // Copies the ARGB8888 surface onto a page with room for it, or a new one; false with the
  // reason logged when no texture takes it.
  bool Place(SDL_Renderer* renderer, SDL_Surface* surface, const char* name, Picture* placed);
  // A new page that takes at least width x height, placed last; false when SDL makes none.
  bool AddPage(SDL_Renderer* renderer, int width, int height, const char* name);

  CKitLog& log_;
  std::vector<Texture> textures_;
  std::vector<Picture> pictures_;
  std::vector<int> files_;  // the handles of whole files
};

}  // namespace tano_kit
