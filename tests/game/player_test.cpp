#include "player.h"

#include <gtest/gtest.h>

#include <vector>

#include "game_fixture.h"
#include "play_support.h"

namespace {

// A figure as a stage starts it, on its own: no walls, no items, nothing stops it.
class FigureTest : public GameTest {
 protected:
  void SetUp() override { LoadGame(); }

  struct Move {
    double dx;
    double dy;
    recording::Draw drawn;
  };

  // One frame of the figure.
  Move Frame() {
    const double x = figure.x;
    const double y = figure.y;
    figure.Update();
    const recording::Draw drawn = kit.current.draws.back();
    PresentBackBuffer();
    return {figure.x - x, figure.y - y, drawn};
  }

  CPlayer figure;
};

// Straight down at the start heading, short of pi by a hair: never quite a whole pixel a frame.
TEST_F(FigureTest, WithoutTheTurnKeyMovesDownByVeryNearlyItsSpeed) {
  for (int speed = 1; speed <= 3; ++speed) {
    figure = CPlayer{};
    figure.speed = speed;
    for (int frame = 1; frame <= 110; ++frame) {
      const Move move = Frame();
      ASSERT_NEAR(move.dy, 0.9999999957 * speed, 1e-9) << "speed " << speed << ", frame " << frame;
      ASSERT_NEAR(move.dx, 0.0000926536 * speed, 1e-9) << "speed " << speed << ", frame " << frame;
      ASSERT_EQ(move.drawn, TileDraw(80, 79 + speed * frame, 3))
          << "speed " << speed << ", frame " << frame;
    }
    EXPECT_EQ(figure.angle, 30);
  }
}

TEST_F(FigureTest, TheTurnKeyTurnsOneStepAFrameBeforeTheMove) {
  const struct {
    int frame;
    int angle;
    double dx;
    double dy;
  } table[] = {
      {1, 29, 0.1046, 0.9945},  // the first frame already moves along the turned heading
      {15, 15, 1.0, 0.0},       // right
      {30, 0, 0.0, -1.0},       // up
      {45, -15, -1.0, 0.0},     // left
      {60, -30, 0.0, 1.0},      // down again
      {389, -359, 0.1056, -0.9944}, {390, 0, 0.0, -1.0},  // wraps at -360, not at -60
  };
  kit.pad = kPadTurn;
  int frame = 0;
  for (const auto& row : table) {
    Move move{};
    while (frame < row.frame) {
      move = Frame();
      ++frame;
    }
    EXPECT_EQ(figure.angle, row.angle) << "frame " << row.frame;
    EXPECT_NEAR(move.dx, row.dx, 1e-3) << "frame " << row.frame;
    EXPECT_NEAR(move.dy, row.dy, 1e-3) << "frame " << row.frame;
  }
}

TEST_F(FigureTest, OtherPadBitsDoNotTurn) {
  kit.pad = kPadStart;
  Frame();
  EXPECT_EQ(figure.angle, 30);
}

TEST_F(FigureTest, AStoppedFigureIgnoresTheTurnKeyAndStaysWhereItIs) {
  kit.pad = kPadTurn;
  for (const int state : {kFailed, kCleared}) {
    figure = CPlayer{};
    figure.x = 123.75;
    figure.y = 201.5;
    figure.angle = 12;
    figure.state = state;
    for (int frame = 0; frame < 5; ++frame) {
      const Move move = Frame();
      EXPECT_EQ(move.drawn, TileDraw(123, 201, 3)) << "state " << state;
    }
    EXPECT_EQ(figure.x, 123.75) << "state " << state;
    EXPECT_EQ(figure.y, 201.5) << "state " << state;
    EXPECT_EQ(figure.angle, 12) << "state " << state;
  }
  EXPECT_TRUE(kit.CallsNamed("ReadPadState").empty());
}

TEST_F(FigureTest, IsDrawnAtItsPositionWithTheFractionDropped) {
  const struct {
    double x;
    double y;
    int drawnX;
    int drawnY;
  } table[] = {
      {80.99, 80.5, 80, 80},
      {80.0, 447.999, 80, 447},
      {-0.5, -15.7, 0, -15},  // toward zero, not down
  };
  figure.state = kFailed;
  for (const auto& row : table) {
    figure.x = row.x;
    figure.y = row.y;
    EXPECT_EQ(Frame().drawn, TileDraw(row.drawnX, row.drawnY, 3)) << row.x << ", " << row.y;
  }
}

}  // namespace
