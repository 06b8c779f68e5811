// The placing of pictures on a shared page: rows from the left, never overlapping, never out.
#include "platform/sdl/shelf_packer.h"

#include <gtest/gtest.h>

#include <vector>

namespace kit_test {
namespace {

using tano_kit::CShelfPacker;

struct Step {
  int width;
  int height;
  bool placed;
  SDL_Point at;
};

TEST(ShelfPacker, FillsRowsFromTheLeftAndRefusesWhatDoesNotFit) {
  CShelfPacker page(100, 50);
  const Step steps[] = {
      {60, 20, true, {0, 0}},   // the first row, 20 high
      {40, 10, true, {60, 0}},  // beside it, filling the width
      {1, 1, true, {0, 20}},    // the next row starts below the tallest
      {99, 30, true, {1, 20}},  // raises that row to 30
      {101, 1, false, {}},      // wider than the page
      {10, 1, false, {}},       // a new row at 50 would leave the page
      {0, 5, false, {}},        // nothing to place
      {5, -1, false, {}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(std::to_string(step.width) + " x " + std::to_string(step.height));
    SDL_Point at{-1, -1};
    ASSERT_EQ(page.Place(step.width, step.height, &at), step.placed);
    if (step.placed) {
      EXPECT_EQ(at.x, step.at.x);
      EXPECT_EQ(at.y, step.at.y);
    }
  }
}

// Whatever the sizes, what is placed lies on the page and overlaps nothing placed before.
TEST(ShelfPacker, PlacesNothingOverAnother) {
  CShelfPacker page(64, 64);
  std::vector<SDL_Rect> placed;
  for (int i = 0; i < 200; ++i) {
    const int width = 1 + (i * 7) % 23;
    const int height = 1 + (i * 11) % 17;
    SDL_Point at{};
    if (!page.Place(width, height, &at)) continue;
    const SDL_Rect rect{at.x, at.y, width, height};
    EXPECT_TRUE(rect.x >= 0 && rect.y >= 0 && rect.x + width <= 64 && rect.y + height <= 64);
    for (const SDL_Rect& other : placed) {
      ASSERT_FALSE(SDL_HasIntersection(&rect, &other)) << "step " << i;
    }
    placed.push_back(rect);
  }
  EXPECT_GT(placed.size(), 5u);
}

}  // namespace
}  // namespace kit_test
