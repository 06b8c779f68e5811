/*
 * Checks that loading the game cuts each tile, label and digit picture from the right region of
 * its sheet file and loads both sounds. It also checks that sheets smaller than their layout still
 * load. All of this is read back from what the recording kit logged.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_fixture.h"

namespace {

struct Cut {
  std::string file;
  int x, y, width, height;
  bool operator==(const Cut&) const = default;
};

// A negative handle means no picture was made, shown as "none" with zero sizes; any other handle
// indexes the kit's list of cut pictures.
Cut CutOf(const recording::CRecordingKit& kit, int handle) {
  if (handle < 0) return {"none", 0, 0, 0, 0};
  const recording::Picture& p = kit.handles[handle];
  return {p.file, p.x, p.y, p.width, p.height};
}

void PrintTo(const Cut& c, std::ostream* os) {
  *os << c.file << " " << c.x << "," << c.y << " " << c.width << "x" << c.height;
}

TEST_F(GameTest, LoadCutsEveryPictureFromItsSheet) {
  LoadGame();
  // Tiles are 16x16 and side by side on one row, so tile 3 starts at x=48.
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(CutOf(kit, TileImages[k]), (Cut{"tanotano00.dat", 16 * k, 0, 16, 16})) << k;
  }
  for (int k = 0; k < 6; ++k) {
    // Labels 0-5 are stacked 23 pixels apart in the left column; labels 6-9 sit in a second column
    // at x=107, 30 pixels apart.
    EXPECT_EQ(CutOf(kit, LabelImages[k]), (Cut{"tanotano01.dat", 0, 23 * k, 107, 23})) << k;
  }
  for (int j = 0; j < 4; ++j) {
    EXPECT_EQ(CutOf(kit, LabelImages[6 + j]), (Cut{"tanotano01.dat", 107, 30 * j, 211, 30})) << j;
  }
  for (int d = 0; d < 10; ++d) {
    EXPECT_EQ(CutOf(kit, DigitImages[d]), (Cut{"tanotano02.dat", 21 * d, 0, 21, 23})) << d;
  }
  EXPECT_EQ(SoundHandles, (std::vector<int>{1000, 1001}));
  EXPECT_EQ(
      kit.CallsNamed("LoadImageFile"),
      (std::vector<std::string>{"LoadImageFile tanotano00.dat 0", "LoadImageFile tanotano01.dat 0",
                                "LoadImageFile tanotano02.dat 0"}));
  EXPECT_EQ(kit.CallsNamed("LoadSoundFile"),
            (std::vector<std::string>{"LoadSoundFile tanotano10.dat 3 -1",
                                      "LoadSoundFile tanotano11.dat 3 -1"}));
}

// A sheet smaller than its layout loads: pictures starting outside it show nothing, and those
// running past its edge are cut back.
TEST_F(GameTest, SmallSheetsLoadWithoutError) {
  // A 64-pixel-wide tile sheet holds only four 16-pixel tiles (x 0 to 48), so tiles 4-7 start
  // outside it and get handle -1.
  kit.pictures["tanotano00.dat"] = {64, 16};
  kit.pictures["tanotano02.dat"] = {200, 23};
  LoadGame();
  for (int k = 0; k < 4; ++k) EXPECT_NE(TileImages[k], -1) << k;
  for (int k = 4; k < 8; ++k) EXPECT_EQ(TileImages[k], -1) << k;
  // Digit 9 starts at 21*9=189 and would end at 210, so on a 200-wide sheet its width is cut back
  // to 11.
  EXPECT_EQ(CutOf(kit, DigitImages[9]), (Cut{"tanotano02.dat", 189, 0, 11, 23}));
}

}  // namespace
