/*
 * Loads the three picture files into textures, the two sound files into mixer chunks, and checks
 * that the high-score file opens, returning them in a BareAssets that FreeBareAssets releases.
 * Pictures become ARGB8888 surfaces first. In the one-each layout each surface becomes its own
 * texture, with a sheet rectangle at the origin. In the stacked layout the surfaces are kept until
 * Stack copies them one below the other into one surface and records where each lies. A failed
 * step frees what was loaded before it and throws.
 */
#include "bare_assets.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace {

constexpr const char* kPictureFiles[] = {"tanotano00.dat", "tanotano01.dat", "tanotano02.dat"};
constexpr const char* kSoundFiles[] = {"tanotano10.dat", "tanotano11.dat"};
constexpr const char* kHighScoreFile = "tanotano20.dat";

// In the pixel format that the kit gives its textures: a texture's format decides how fast the
// renderer draws it, and the frames compare drawing, not formats.
SDL_Surface* LoadSurface(const char* fileName) {
  SDL_Surface* loaded = IMG_Load(fileName);
  if (loaded == nullptr) return nullptr;
  // The converted copy is a new surface, so the loaded one is freed in both cases; a failed
  // conversion returns nullptr to the caller's check.
  SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  return surface;
}

SDL_Texture* MakeTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  if (texture != nullptr) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

// The sheets one below the other on a new surface; `sheets` gets where each lies.
SDL_Surface* Stack(const std::vector<SDL_Surface*>& surfaces, std::vector<SDL_Rect>* sheets) {
  int width = 0;
  int height = 0;
  for (SDL_Surface* s : surfaces) {
    // Each sheet's y is the sum of the heights above it: sheets 32, 64 and 16 high lie at y 0, 32
    // and 96 on a 112-high stack whose width is the widest sheet's.
    sheets->push_back({0, height, s->w, s->h});
    width = std::max(width, s->w);
    height += s->h;
  }
  SDL_Surface* stack =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  for (std::size_t i = 0; stack != nullptr && i < surfaces.size(); ++i) {
    // With blending off, the blit copies each source pixel as it is, alpha included, instead of
    // blending it onto the stack's pixels.
    SDL_SetSurfaceBlendMode(surfaces[i], SDL_BLENDMODE_NONE);
    SDL_BlitSurface(surfaces[i], nullptr, stack, &(*sheets)[i]);
  }
  return stack;
}

bool ReadHighScore() {
  std::FILE* file = std::fopen(kHighScoreFile, "rb");
  if (file == nullptr) return false;
  unsigned char record[16];
  std::fread(record, 1, sizeof record, file);
  std::fclose(file);
  return true;
}

}  // namespace

BareAssets LoadBareAssets(SDL_Renderer* renderer, SheetTextures layout) {
  BareAssets assets;
  std::vector<SDL_Surface*> surfaces;
  // Frees the surfaces still held for stacking and everything already in `assets` before throwing,
  // so a failure at any step releases what was loaded before it.
  const auto require = [&](bool loaded, const char* name) {
    if (loaded) return;
    for (SDL_Surface* s : surfaces) SDL_FreeSurface(s);
    FreeBareAssets(assets);
    throw std::runtime_error(std::string("bare SDL cannot load ") + name + ": " + SDL_GetError());
  };
  for (const char* name : kPictureFiles) {
    SDL_Surface* surface = LoadSurface(name);
    require(surface != nullptr, name);
    if (layout == SheetTextures::kOneEach) {
      assets.textures.push_back(MakeTexture(renderer, surface));
      assets.sheets.push_back({0, 0, surface->w, surface->h});
      SDL_FreeSurface(surface);
      require(assets.textures.back() != nullptr, name);
    } else {
      surfaces.push_back(surface);
    }
  }
  if (layout == SheetTextures::kStacked) {
    SDL_Surface* stack = Stack(surfaces, &assets.sheets);
    require(stack != nullptr, "the stacked sheets");
    assets.textures.push_back(MakeTexture(renderer, stack));
    SDL_FreeSurface(stack);
    for (SDL_Surface* s : surfaces) SDL_FreeSurface(s);
    surfaces.clear();
    require(assets.textures.back() != nullptr, "the stacked sheets");
  }
  for (const char* name : kSoundFiles) {
    Mix_Chunk* chunk = Mix_LoadWAV(name);
    require(chunk != nullptr, name);
    assets.sounds.push_back(chunk);
  }
  require(ReadHighScore(), kHighScoreFile);
  return assets;
}

void FreeBareAssets(BareAssets& assets) {
  for (SDL_Texture* texture : assets.textures) SDL_DestroyTexture(texture);
  for (Mix_Chunk* chunk : assets.sounds) Mix_FreeChunk(chunk);
  // Resetting to empty vectors means a second call finds nothing left to free.
  assets = {};
}
