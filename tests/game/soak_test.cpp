#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game_fixture.h"
#include "platform/kit.h"
#include "walls.h"

namespace {

constexpr double kRadiansPerStep = 0.10471666666666667;

// Steers for the nearest untaken item: the figure only turns one way, so it holds the turn key
// until its heading points there.
int AutopilotPad(const CGame& game) {
  const CPlayer& p = game.player;
  double best = 1e9;
  double targetHeading = 0.0;
  for (const Item& item : game.items) {
    if (item.taken) continue;
    const double dx = item.x - p.x;
    const double dy = item.y - p.y;
    if (std::hypot(dx, dy) < best) {
      best = std::hypot(dx, dy);
      targetHeading = std::atan2(dx, -dy);
    }
  }
  const double off =
      std::remainder(p.angle * kRadiansPerStep - targetHeading, 2 * std::numbers::pi);
  return off > 0.15 ? kPadTurn : 0;
}

// Thousands of frames of play: stages cleared and failed, keys held and let go. Under the
// sanitizer build this also proves that nothing leaks.
TEST_F(GameTest, LongPlayStaysBoundedAndKeepsItsRules) {
  WriteHighScoreFile({});
  constexpr int kPasses = 40000;
  kit.clock = 5000;
  kit.quitAtPass = kPasses;
  int cleared = 0;
  int failed = 0;
  int lastScene = kSceneTitle;
  std::size_t handlesAfterLoad = 0;
  std::int32_t highest = 0;

  kit.beforePass = [&](int pass) {
    if (pass == 0) handlesAfterLoad = kit.handles.size();
    if (game.scene != lastScene) {
      cleared += game.scene == kSceneCleared;
      failed += game.scene == kSceneFailed;
      lastScene = game.scene;
    }
    // The result screens and the title wait a moment for the start key, which is then held
    // for a few frames.
    const bool startHeld = game.scene != kScenePlay && pass % 40 >= 30;
    const int turn = game.scene == kScenePlay ? AutopilotPad(game) : (pass % 7 == 0 ? kPadTurn : 0);
    kit.pad = (startHeld ? kPadStart : 0) | turn;

    ASSERT_LE(game.items.size(), 8u);
    ASSERT_LE(game.walls.tiles.size(), 16u);
    ASSERT_LE(WallLayout.size(), 16u);
    ASSERT_EQ(SoundHandles.size(), 2u);
    ASSERT_EQ(kit.handles.size(), handlesAfterLoad);  // no frame loads a picture
    ASSERT_GE(game.scores.timeLeft, 0);
    ASSERT_LE(game.scores.timeLeft, 60);
    ASSERT_GE(game.scores.high, highest);  // the high score never falls
    ASSERT_GE(game.scores.high, game.scores.score);
    highest = game.scores.high;
    // Keep the recording small: only the last frame is of interest here.
    kit.calls.clear();
    if (kit.frames.size() > 1) kit.frames.erase(kit.frames.begin(), kit.frames.end() - 1);
  };

  EXPECT_EQ(game.Run(), 0);
  EXPECT_EQ(kit.passes, kPasses + 1);
  EXPECT_GT(cleared, 0);
  EXPECT_GT(failed, 0);
  const auto saved = ReadHighScoreFile();
  ASSERT_EQ(saved.size(), 16u);
  EXPECT_EQ(saved[0] | saved[1] << 8 | saved[2] << 16, highest);
  EXPECT_GT(highest, 0);
}

}  // namespace
