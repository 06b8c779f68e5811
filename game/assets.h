// The pictures and sounds of the game: loaded once at start-up, kept as kit handles.
#pragma once

#include <vector>

// TileImages entries: 16 x 16 tiles.
enum TileImage : int {
  kTileTaken = 0,        // an item that has been taken
  kTileWall = 1,         // a wall block and the border ring
  kTileWallCrashed = 2,  // the same after a crash or the time-out
  kTileFigure = 3,
  kTileFirstItem = 4,  // items show 4 to 7 in turn
};

// LabelImages entries: 107 x 23 captions, then 211 x 30 banners.
enum LabelImage : int {
  kCaptionTano = 0,
  kCaptionHigh = 1,
  kCaptionScore = 2,
  kCaptionStage = 3,
  kCaptionTime = 4,
  kCaptionTurnKey = 5,
  kBannerGameOver = 6,
  kBannerStageClear = 7,
  kBannerPushStart = 8,
  kBannerTakeAllItems = 9,
};

// SoundHandles entries.
enum SoundEntry : int { kSoundPickUp = 0, kSoundCrash = 1 };

extern int TileImages[8];
extern int LabelImages[10];
extern int DigitImages[10];
extern std::vector<int> SoundHandles;

// Each loads its sheet and cuts it into its table; 0, or throws -1 when the sheet fails to load.
int LoadTileImages();
int LoadLabelImages();
int LoadDigitImages();
// Appends a sound handle and returns its index.
int AddSound(int handle);
