// The picture sheets: their sizes, and something to see exactly where the game cuts its pictures.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Rect {
  int x;
  int y;
  int width;
  int height;
};

struct Sheet {
  std::string file;
  int width;
  int height;
  std::vector<Rect> cuts;
};

// Which pixels the game shows, by the kit's rule: by alpha where the picture has an alpha
// channel, otherwise every pixel that is not pure black.
struct Visibility {
  int width = 0;
  int height = 0;
  std::vector<bool> shown;
};

std::vector<Sheet> Sheets() {
  Sheet tiles{"tanotano00.dat", 128, 16, {}};
  for (int k = 0; k < 8; ++k) {
    tiles.cuts.push_back({16 * k, 0, 16, 16});
  }
  Sheet labels{"tanotano01.dat", 318, 138, {}};
  for (int k = 0; k < 6; ++k) {
    labels.cuts.push_back({0, 23 * k, 107, 23});
  }
  for (int j = 0; j < 4; ++j) {
    labels.cuts.push_back({107, 30 * j, 211, 30});
  }
  Sheet digits{"tanotano02.dat", 210, 23, {}};
  for (int d = 0; d < 10; ++d) {
    digits.cuts.push_back({21 * d, 0, 21, 23});
  }
  return {tiles, labels, digits};
}

Visibility Load(const std::string& file) {
  const std::string path = std::string(TANO_RUN_DIR) + "/" + file;
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (loaded == nullptr) {
    ADD_FAILURE() << path << ": " << IMG_GetError();
    return {};
  }
  const bool hasAlpha = loaded->format->Amask != 0;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  Visibility result{rgba->w, rgba->h, {}};
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x) {
      const Uint8* pixel = row + 4 * x;
      result.shown.push_back(hasAlpha ? pixel[3] != 0 : (pixel[0] | pixel[1] | pixel[2]) != 0);
    }
  }
  SDL_FreeSurface(rgba);
  return result;
}

bool Inside(const Rect& rect, int x, int y) {
  return x >= rect.x && y >= rect.y && x < rect.x + rect.width && y < rect.y + rect.height;
}

int ShownIn(const Visibility& picture, const Rect& rect) {
  int count = 0;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      count += Inside(rect, x, y) && picture.shown[y * picture.width + x];
    }
  }
  return count;
}

TEST(PictureSheets, HaveTheSizesOfTheGamesLayout) {
  for (const Sheet& sheet : Sheets()) {
    const Visibility picture = Load(sheet.file);
    EXPECT_EQ(picture.width, sheet.width) << sheet.file;
    EXPECT_EQ(picture.height, sheet.height) << sheet.file;
  }
}

TEST(PictureSheets, ShowSomethingInEveryCut) {
  for (const Sheet& sheet : Sheets()) {
    const Visibility picture = Load(sheet.file);
    for (const Rect& cut : sheet.cuts) {
      EXPECT_GT(ShownIn(picture, cut), 0) << sheet.file << " at " << cut.x << ", " << cut.y;
    }
  }
}

TEST(PictureSheets, ShowNothingOutsideTheCuts) {
  for (const Sheet& sheet : Sheets()) {
    const Visibility picture = Load(sheet.file);
    int outside = 0;
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        bool inCut = false;
        for (const Rect& cut : sheet.cuts) {
          inCut = inCut || Inside(cut, x, y);
        }
        outside += !inCut && picture.shown[y * picture.width + x];
      }
    }
    EXPECT_EQ(outside, 0) << sheet.file;
  }
}

// The title draws caption 0 twice, 96 pixels apart, the second copy over the first.
TEST(PictureSheets, TitleCaptionKeepsToItsLeft96Pixels) {
  const Visibility labels = Load("tanotano01.dat");
  EXPECT_EQ(ShownIn(labels, {96, 0, 11, 23}), 0);
}

// Numbers stand the digits side by side: a clear column at both sides keeps them apart.
TEST(PictureSheets, DigitsKeepClearOfTheirCellsSides) {
  const Visibility digits = Load("tanotano02.dat");
  for (int d = 0; d < 10; ++d) {
    EXPECT_EQ(ShownIn(digits, {21 * d, 0, 1, 23}), 0) << "left of " << d;
    EXPECT_EQ(ShownIn(digits, {21 * d + 20, 0, 1, 23}), 0) << "right of " << d;
  }
}

}  // namespace
