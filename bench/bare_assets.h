// The game's data files loaded the plain way: SDL2_image's IMG_Load and textures made from the
// surfaces in ARGB8888, SDL2_mixer's Mix_LoadWAV, and the high-score file read with stdio.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <vector>

// A texture for each picture file, the plain way; or the three stacked on one texture,
// so that a frame draws from one texture only.
enum class SheetTextures { kOneEach, kStacked };

struct BareAssets {
  std::vector<SDL_Texture*> textures;
  std::vector<SDL_Rect> sheets;    // where the tiles, the labels and the digits lie on theirs
  std::vector<Mix_Chunk*> sounds;  // the pick-up, the crash
};

// Throws std::runtime_error, with what is loaded so far freed, when a file does not load.
BareAssets LoadBareAssets(SDL_Renderer* renderer, SheetTextures layout);
void FreeBareAssets(BareAssets& assets);
