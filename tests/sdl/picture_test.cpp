// LoadImageFile, CutImageRegion and DrawImageAt, read back from the back buffer.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <vector>

#include "fixture_writers.h"
#include "kit_test_support.h"
#include "picture_fixtures.h"
#include "platform/kit.h"
#include "platform/sdl/kit_internal.h"
#include "platform/sdl/pictures.h"

namespace kit_test {
namespace {

// Every pixel of the sheet its own colour, never black.
Rgb Sheet(int x, int y) { return {10 + 20 * x, 5 + 25 * y, 250 - 7 * x - 3 * y}; }

// Sheet's red is never below 10, so no pixel of the sheet can equal this background.
constexpr Rgb kBackground{0, 0, 200};

class Pictures : public KitTest {
 protected:
  // Every Pictures test starts with a running kit and the 10 x 8 sheet loaded as sheet_.
  void SetUp() override {
    KitTest::SetUp();
    Start();
    WriteBmp(work_ / "sheet.dat", 10, 8, Sheet);
    sheet_ = LoadImageFile("sheet.dat", 0);
    ASSERT_GE(sheet_, 0) << ReadText(work_ / "Log.txt");
  }

  // Draws `picture` at (x, y) over the background; true when exactly a width x height block
  // of the sheet's pixels (or another pattern's) from (sheetX, sheetY) shows there and the
  // background around it.
  void ExpectDrawn(int picture, int x, int y, int sheetX, int sheetY, int width, int height,
                   Rgb (*colour)(int, int) = Sheet) {
    FillBackBuffer(kBackground);
    ASSERT_EQ(DrawImageAt(x, y, picture, 1), 0);
    // The loops also cover a one-pixel ring around the block, so a picture drawn too big or
    // shifted by one shows on that ring; an ASSERT here returns only from this helper.
    for (int dy = -1; dy <= height; ++dy) {
      for (int dx = -1; dx <= width; ++dx) {
        bool inside = dx >= 0 && dy >= 0 && dx < width && dy < height;
        Rgb expected = inside ? colour(sheetX + dx, sheetY + dy) : kBackground;
        ASSERT_EQ(PixelAt(x + dx, y + dy), expected) << "at +" << dx << ", +" << dy;
      }
    }
  }

  int sheet_ = -1;
};

// The file is recognised by its content, not its .dat name, and is kept at the size it was saved
// at.
TEST_F(Pictures, LoadsByContentFromADatFileAtItsSize) {
  int width = 0;
  int height = 0;
  ASSERT_TRUE(tano_kit::TestPictureSize(sheet_, &width, &height));
  EXPECT_EQ(width, 10);
  EXPECT_EQ(height, 8);
  ExpectDrawn(sheet_, 30, 40, 0, 0, 10, 8);
  std::string log = ReadText(work_ / "Log.txt");
  EXPECT_NE(log.find("Picture sheet.dat: BMP, 10 x 8"), std::string::npos) << log;
}

TEST_F(Pictures, DrawsPartlyOffTheBackBuffer) {
  FillBackBuffer(kBackground);
  // Drawn from (-3, -2), the buffer's corner shows the sheet's pixel (3, 2); drawn at (570, 444),
  // pixel (575, 447) is the sheet's (5, 3), and the rest is clipped away.
  EXPECT_EQ(DrawImageAt(-3, -2, sheet_, 1), 0);
  EXPECT_EQ(PixelAt(0, 0), Sheet(3, 2));
  EXPECT_EQ(DrawImageAt(570, 444, sheet_, 1), 0);
  EXPECT_EQ(PixelAt(575, 447), Sheet(5, 3));
}

TEST_F(Pictures, BadFilesGiveMinusOneAndALogLineNamingThem) {
  WriteBytes(work_ / "empty.dat", {});
  std::vector<unsigned char> noise(4096);
  // A fixed seed keeps the 4096 bytes of noise the same on every run.
  std::mt19937 twister(7);
  for (auto& b : noise) b = static_cast<unsigned char>(twister());
  WriteBytes(work_ / "noise.dat", noise);
  std::string bmp = ReadText(work_ / "sheet.dat");
  WriteBytes(work_ / "short.dat", {bmp.begin(), bmp.begin() + 40});  // cut short in its header
  std::filesystem::create_directories(work_ / "folder.dat");
  for (const char* name : {"missing.dat", "empty.dat", "noise.dat", "short.dat", "folder.dat"}) {
    EXPECT_EQ(LoadImageFile(name, 0), -1) << name;
    std::string log = ReadText(work_ / "Log.txt");
    EXPECT_NE(log.find(std::string("Picture ") + name + ": refused"), std::string::npos) << log;
  }
  EXPECT_EQ(LoadImageFile(nullptr, 0), -1);
  // No failed load adds a page: the only one is the sheet's.
  EXPECT_EQ(tano_kit::TestTextureCount(), 1);
}

// Never black, and unlike the sheet.
Rgb Stripes(int x, int y) { return {200 - x % 50, 30 + (x + y) % 7 * 30, 40 + y % 100}; }

// Once a second picture has loaded, the page count is still one, and both pictures and a cut of
// the second draw from that page.
TEST_F(Pictures, PicturesOfSeveralFilesShareOnePage) {
  WriteBmp(work_ / "second.dat", 6, 4, Stripes);
  const int second = LoadImageFile("second.dat", 0);
  ASSERT_GE(second, 0) << ReadText(work_ / "Log.txt");
  EXPECT_EQ(tano_kit::TestTextureCount(), 1);
  ExpectDrawn(sheet_, 30, 40, 0, 0, 10, 8);
  ExpectDrawn(second, 30, 40, 0, 0, 6, 4, Stripes);
  ExpectDrawn(CutImageRegion(1, 1, 4, 2, second), 100, 7, 1, 1, 4, 2, Stripes);
}

TEST_F(Pictures, APictureWiderThanAPageStartsAWiderOneAndAFullPageStartsAnother) {
  const int side = tano_kit::CPictures::kPageSide;
  WriteBmp(work_ / "wide.dat", side + 6, 3, Stripes);
  const int wide = LoadImageFile("wide.dat", 0);
  ASSERT_GE(wide, 0) << ReadText(work_ / "Log.txt");
  EXPECT_EQ(tano_kit::TestTextureCount(), 2);
  // More than half a page high: one fits below the sheet, one below the wide picture, and the
  // third needs a page of its own.
  WriteBmp(work_ / "tall.dat", side, side / 2 + 1, Stripes);
  std::vector<int> pictures = {wide};
  for (int i = 0; i < 3; ++i) pictures.push_back(LoadImageFile("tall.dat", 0));
  ASSERT_GE(pictures.back(), 0) << ReadText(work_ / "Log.txt");
  EXPECT_EQ(tano_kit::TestTextureCount(), 3);
  ExpectDrawn(sheet_, 30, 40, 0, 0, 10, 8);
  for (const int picture : pictures) {
    // From x = side - 20 the cut is clipped to each picture: side + 6 - (side - 20) = 26 columns
    // are left of the wide one, and side - (side - 20) = 20 of each tall one.
    ExpectDrawn(CutImageRegion(side - 20, 0, 30, 3, picture), 5, 5, side - 20, 0,
                picture == wide ? 26 : 20, 3, Stripes);
    ExpectDrawn(CutImageRegion(0, 0, 12, 3, picture), 5, 5, 0, 0, 12, 3, Stripes);
  }
}

// The origin must lie inside the 10 x 8 sheet, at x 0 to 9 and y 0 to 7; (9, 7) is its last pixel
// and gives a 1 x 1 cut.
TEST_F(Pictures, CutOriginOutsideThePictureIsRefused) {
  EXPECT_EQ(CutImageRegion(-1, 0, 2, 2, sheet_), -1);
  EXPECT_EQ(CutImageRegion(0, -1, 2, 2, sheet_), -1);
  EXPECT_EQ(CutImageRegion(10, 0, 2, 2, sheet_), -1);
  EXPECT_EQ(CutImageRegion(0, 8, 2, 2, sheet_), -1);
  EXPECT_EQ(CutImageRegion(10, 8, 1, 1, sheet_), -1);
  int corner = CutImageRegion(9, 7, 1, 1, sheet_);
  ASSERT_GE(corner, 0);
  ExpectDrawn(corner, 100, 100, 9, 7, 1, 1);
}

TEST_F(Pictures, CutOfAnInvalidHandleOrEmptySizeIsRefused) {
  EXPECT_EQ(CutImageRegion(0, 0, 2, 2, -1), -1);
  // Handle 999 was never given out.
  EXPECT_EQ(CutImageRegion(0, 0, 2, 2, 999), -1);
  EXPECT_EQ(CutImageRegion(0, 0, 0, 2, sheet_), -1);
  EXPECT_EQ(CutImageRegion(0, 0, 2, 0, sheet_), -1);
  EXPECT_EQ(CutImageRegion(0, 0, -3, 2, sheet_), -1);
}

TEST_F(Pictures, CutIsARectangleOfTheSheetDrawnAtItsOwnSize) {
  int cut = CutImageRegion(2, 3, 4, 2, sheet_);
  ASSERT_GE(cut, 0);
  ASSERT_NE(cut, sheet_);
  int width = 0;
  int height = 0;
  ASSERT_TRUE(tano_kit::TestPictureSize(cut, &width, &height));
  EXPECT_EQ(width, 4);
  EXPECT_EQ(height, 2);
  ExpectDrawn(cut, 200, 50, 2, 3, 4, 2);
  EXPECT_EQ(tano_kit::TestTextureCount(), 1);  // cutting copies no pixels
}

TEST_F(Pictures, CutPastTheRightAndBottomEdgesIsCutBack) {
  // From (6, 5) only 10 - 6 = 4 columns and 8 - 5 = 3 rows are left; the largest int width is cut
  // back to 10 - 7 = 3 as well.
  int cut = CutImageRegion(6, 5, 10, 10, sheet_);
  ASSERT_GE(cut, 0);
  ExpectDrawn(cut, 300, 300, 6, 5, 4, 3);
  int wide = CutImageRegion(7, 0, 0x7fffffff, 2, sheet_);
  ASSERT_GE(wide, 0);
  ExpectDrawn(wide, 10, 10, 7, 0, 3, 2);
}

TEST_F(Pictures, CutOfACutFollowsTheCutsOwnBounds) {
  // outer covers columns 2 to 7 and rows 2 to 6 of the sheet; its (1, 1) is the sheet's (3, 3).
  int outer = CutImageRegion(2, 2, 6, 5, sheet_);
  ASSERT_GE(outer, 0);
  int inner = CutImageRegion(1, 1, 3, 3, outer);
  ASSERT_GE(inner, 0);
  ExpectDrawn(inner, 50, 60, 3, 3, 3, 3);
  // From the outer cut's (4, 3), that is the sheet's (6, 5), only 2 columns and 2 rows of it are
  // left.
  int clipped = CutImageRegion(4, 3, 10, 10, outer);
  ASSERT_GE(clipped, 0);
  ExpectDrawn(clipped, 50, 60, 6, 5, 2, 2);
  EXPECT_EQ(CutImageRegion(6, 0, 1, 1, outer), -1);  // inside the sheet, outside the cut
  EXPECT_EQ(CutImageRegion(0, 5, 1, 1, outer), -1);
  EXPECT_EQ(tano_kit::TestTextureCount(), 1);
}

TEST_F(Pictures, InvalidHandleDrawsNothing) {
  FillBackBuffer(kBackground);
  EXPECT_EQ(DrawImageAt(0, 0, -1, 1), -1);
  EXPECT_EQ(DrawImageAt(0, 0, 999, 1), -1);
  // A cut refused for its origin gives -1, and drawing -1 leaves the buffer as it was.
  EXPECT_EQ(DrawImageAt(0, 0, CutImageRegion(20, 0, 1, 1, sheet_), 1), -1);
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 12; ++x) ASSERT_EQ(PixelAt(x, y), kBackground);
  }
}

// StopKit frees every page and handle: after a new Start no texture is left, and old handles draw,
// cut and draw cuts no more.
TEST_F(Pictures, HandlesAreFreedWhenTheKitStops) {
  int cut = CutImageRegion(0, 0, 2, 2, sheet_);
  ASSERT_GE(cut, 0);
  StopKit();
  EXPECT_EQ(DrawImageAt(0, 0, sheet_, 1), -1);
  Start();
  EXPECT_EQ(tano_kit::TestTextureCount(), 0);
  EXPECT_EQ(DrawImageAt(0, 0, sheet_, 1), -1);
  EXPECT_EQ(DrawImageAt(0, 0, cut, 1), -1);
  EXPECT_EQ(CutImageRegion(0, 0, 1, 1, sheet_), -1);
}

// Pure black (0, 0, 0) in a picture without alpha is left out; (1, 0, 0) is drawn.
Rgb Blacks(int x, int) {
  switch (x) {
    case 0:
      return {0, 0, 0};
    case 1:
      return {1, 0, 0};
    case 2:
      return {0, 0, 1};
    default:
      return {255, 255, 255};
  }
}

// The test tells pure black, left out, from the nearly black (1, 0, 0) and (0, 0, 1), which are
// drawn.
TEST_F(Pictures, PureBlackIsLeftOutOfAPictureWithoutAlpha) {
  WriteBmp(work_ / "blacks.dat", 4, 1, Blacks);
  int blacks = LoadImageFile("blacks.dat", 0);
  ASSERT_GE(blacks, 0);
  FillBackBuffer({0, 200, 0});
  ASSERT_EQ(DrawImageAt(10, 10, blacks, 1), 0);
  EXPECT_EQ(PixelAt(10, 10), (Rgb{0, 200, 0}));
  EXPECT_EQ(PixelAt(11, 10), (Rgb{1, 0, 0}));
  EXPECT_EQ(PixelAt(12, 10), (Rgb{0, 0, 1}));
  EXPECT_EQ(PixelAt(13, 10), (Rgb{255, 255, 255}));
  // Transparency off: drawn opaque, black too.
  FillBackBuffer({0, 200, 0});
  // With the flag at 0 the same picture draws opaque, black too; switching back to 1 shows the
  // flag counts for each draw only.
  ASSERT_EQ(DrawImageAt(10, 10, blacks, 0), 0);
  EXPECT_EQ(PixelAt(10, 10), (Rgb{0, 0, 0}));
  EXPECT_EQ(PixelAt(11, 10), (Rgb{1, 0, 0}));
  // And on again.
  FillBackBuffer({0, 200, 0});
  ASSERT_EQ(DrawImageAt(10, 10, blacks, 1), 0);
  EXPECT_EQ(PixelAt(10, 10), (Rgb{0, 200, 0}));
}

// The fourth pixel is opaque black, to show that alpha decides, not colour.
Rgb Red(int x, int) { return x == 3 ? Rgb{0, 0, 0} : Rgb{255, 0, 0}; }
int Alphas(int x, int) {
  // One alpha per column of the 4 x 1 picture.
  const int alpha[] = {255, 128, 0, 255};
  return alpha[x];
}

TEST_F(Pictures, PictureWithAlphaIsBlendedByItsAlpha) {
  WritePngWithAlpha(work_ / "alpha.dat", 4, 1, Red, Alphas);
  int alpha = LoadImageFile("alpha.dat", 0);
  ASSERT_GE(alpha, 0) << ReadText(work_ / "Log.txt");
  FillBackBuffer({0, 0, 255});
  ASSERT_EQ(DrawImageAt(0, 0, alpha, 1), 0);
  EXPECT_EQ(PixelAt(0, 0), (Rgb{255, 0, 0}));
  // 255 x 128 / 255 = 128 of red, and 255 x 127 / 255 = 127 of the blue ground.
  Rgb half = PixelAt(1, 0);  // 128/255 of red over blue
  EXPECT_NEAR(half.r, 128, 2);
  EXPECT_EQ(half.g, 0);
  EXPECT_NEAR(half.b, 127, 2);
  EXPECT_EQ(PixelAt(2, 0), (Rgb{0, 0, 255}));
  EXPECT_EQ(PixelAt(3, 0), (Rgb{0, 0, 0}));  // opaque black stays: alpha decides, not colour
}

// What the back buffer shows once a fixture's pixel is drawn over `ground`: without alpha pure
// black is left out and every other pixel is drawn as it is; with alpha it is blended.
Rgb DrawnOver(const PictureFixture& fixture, int x, int y, Rgb ground) {
  const Rgba pixel = FixturePixel(fixture, x, y);
  if (!fixture.hasAlpha) {
    return pixel.r == 0 && pixel.g == 0 && pixel.b == 0 ? ground : Rgb{pixel.r, pixel.g, pixel.b};
  }
  // Integer blending truncates: alpha 128 of 255 over 0 gives 32640 / 255 = 128.
  const auto blend = [&](int file, int under) {
    return (file * pixel.a + under * (255 - pixel.a)) / 255;
  };
  return {blend(pixel.r, ground.r), blend(pixel.g, ground.g), blend(pixel.b, ground.b)};
}

// The largest difference over the three channels.
int Difference(Rgb a, Rgb b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// A test built from this class runs once for each PictureFixture.
class FixtureOnTheKit : public KitTest, public testing::WithParamInterface<PictureFixture> {};

// Every form the kit reads, from a file of its own, drawn as the file shows it: pixels with
// alpha blended into the ground, pure black of a picture without alpha left out.
TEST_P(FixtureOnTheKit, DrawsAsTheFileShowsIt) {
  const PictureFixture& fixture = GetParam();
  Start();
  // LoadImageFile is given the bare name, so the file must be in work_, the current directory.
  std::filesystem::copy_file(std::filesystem::path(TANO_PICTURE_FIXTURES_DIR) / fixture.file,
                             work_ / fixture.file);
  const int picture = LoadImageFile(fixture.file, 0);
  const std::string log = ReadText(work_ / "Log.txt");
  ASSERT_GE(picture, 0) << log;
  // The log line the kit must write, such as "Picture f.dat: BMP, 4 x 2, black transparent".
  const std::string loaded = std::string("Picture ") + fixture.file + ": " + fixture.format + ", " +
                             std::to_string(fixture.width) + " x " +
                             std::to_string(fixture.height) + ", " +
                             (fixture.hasAlpha ? "alpha" : "black transparent");
  EXPECT_NE(log.find(loaded), std::string::npos) << log;
  constexpr Rgb kGround{40, 90, 200};
  constexpr int kBlendRounding = 2;  // SDL blends dividing by 256, not 255
  FillBackBuffer(kGround);
  ASSERT_EQ(DrawImageAt(20, 10, picture, 1), 0);
  int wrong = 0;
  for (int y = -1; y <= fixture.height; ++y) {
    for (int x = -1; x <= fixture.width; ++x) {
      const bool inside = x >= 0 && y >= 0 && x < fixture.width && y < fixture.height;
      const Rgb want = inside ? DrawnOver(fixture, x, y, kGround) : kGround;
      const Rgb got = PixelAt(20 + x, 10 + y);
      // Every mismatch is counted, but only the first three are reported, so a wholly wrong
      // picture does not flood the output.
      if (Difference(want, got) > fixture.tolerance + kBlendRounding && ++wrong <= 3) {
        ADD_FAILURE() << "at (" << x << ", " << y << ") " << got << " where " << want;
      }
    }
  }
  EXPECT_EQ(wrong, 0);
}

std::string FixtureName(const testing::TestParamInfo<PictureFixture>& info) {
  const std::string file = info.param.file;
  // A test is named after its fixture's file, cut at the first dot: "tga24.dat" gives "tga24".
  return file.substr(0, file.find('.'));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, FixtureOnTheKit, testing::ValuesIn(PictureFixtures()),
                         FixtureName);

// A form the kit does not read gives -1 and one line in the log that says why.
TEST_F(Pictures, AJpegOf12BitSamplesIsRefusedWithOneLineSayingWhy) {
  Bytes jpeg = ReadBytes(std::string(TANO_PICTURE_FIXTURES_DIR) + "/jpeg.dat");
  const std::size_t frameAt = JpegFrameAt(jpeg);
  ASSERT_LT(frameAt + 4, jpeg.size());
  // The byte at frameAt + 4 becomes 12, which the log then reports as 12-bit samples.
  jpeg[frameAt + 4] = 12;
  WriteBytes(work_ / "deep.dat", jpeg);
  EXPECT_EQ(LoadImageFile("deep.dat", 0), -1);
  const std::string log = ReadText(work_ / "Log.txt");
  const std::string line = "Picture deep.dat: refused, JPEG of 12-bit samples is not supported\n";
  EXPECT_NE(log.find(line), std::string::npos) << log;
  // find and rfind meet only when the file is named exactly once, in that single line.
  EXPECT_EQ(log.find("deep.dat"), log.rfind("deep.dat")) << log;
}

}  // namespace
}  // namespace kit_test
