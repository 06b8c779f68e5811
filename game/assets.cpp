/*
 * Loads the game's three picture sheets and two sounds into global handle tables, turning any kit
 * failure into a thrown int that CFrame::Run catches. CGame::Load fills tiles, labels, digits and
 * sounds in that order, then the high score, so a throw partway leaves the later tables unfilled.
 */
#include "assets.h"

#include "game.h"
#include "high_score.h"
#include "platform/kit.h"

int TileImages[8];
int LabelImages[10];
int DigitImages[10];
std::vector<int> SoundHandles;

namespace {

// These codes are the ones CFrame::Run tells apart: -1 for a picture or sound, any other for the
// high-score file.
constexpr int kLoadFailed = -1;
constexpr int kHighScoreMissing = -7;
constexpr int kSoundBuffers = 3;

int LoadSheet(const char* fileName) {
  const int sheet = LoadImageFile(fileName, 0);
  if (sheet == -1) throw kLoadFailed;
  return sheet;
}

int LoadSound(const char* fileName) {
  const int sound = LoadSoundFile(fileName, kSoundBuffers, -1);
  if (sound == -1) throw kLoadFailed;
  return sound;
}

}  // namespace

int LoadTileImages() {
  const int sheet = LoadSheet("tanotano00.dat");
  // One row of tiles 16 px apart: tile k starts at x = 16k, so kTileFirstItem (4) is cut at x =
  // 64.
  for (int k = 0; k < 8; ++k) TileImages[k] = CutImageRegion(16 * k, 0, 16, 16, sheet);
  return 0;
}

int LoadLabelImages() {
  const int sheet = LoadSheet("tanotano01.dat");
  // Six captions stacked at y = 23k in a 107 px column; the four banners lie right of it, 30 px
  // apart, so kBannerPushStart (6 + 2) starts at (107, 60).
  for (int k = 0; k < 6; ++k) LabelImages[k] = CutImageRegion(0, 23 * k, 107, 23, sheet);
  for (int j = 0; j < 4; ++j) LabelImages[6 + j] = CutImageRegion(107, 30 * j, 211, 30, sheet);
  return 0;
}

int LoadDigitImages() {
  const int sheet = LoadSheet("tanotano02.dat");
  // Digit d starts at x = 21d, the same spacing DrawNumber uses.
  for (int d = 0; d < 10; ++d) DigitImages[d] = CutImageRegion(21 * d, 0, 21, 23, sheet);
  return 0;
}

int AddSound(int handle) {
  SoundHandles.push_back(handle);
  // The index is the handle's position, so the order of AddSound calls in Load fixes kSoundPickUp
  // at 0 and kSoundCrash at 1.
  return static_cast<int>(SoundHandles.size()) - 1;
}

void CGame::Load() {
  LoadTileImages();
  LoadLabelImages();
  LoadDigitImages();
  AddSound(LoadSound("tanotano10.dat"));
  AddSound(LoadSound("tanotano11.dat"));
  // LoadHighScore gives -1 only when the file cannot be opened.
  if (LoadHighScore(scores) == -1) throw kHighScoreMissing;
}
