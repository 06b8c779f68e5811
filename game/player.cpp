#include "player.h"

#include <cmath>

#include "assets.h"
#include "platform/kit.h"

namespace {

// The step is a thirtieth of 3.1415, not of pi, and the heading wraps at -360 steps: the
// figure's course depends on both, so they stay as they are.
constexpr double kRadiansPerStep = 0.10471666666666667;
constexpr std::int32_t kAngleWrap = -360;

}  // namespace

void CPlayer::Update() {
  if (state == kPlaying) {
    if (ReadPadState(kPadWithKeyboard) & kPadTurn) {
      if (--angle == kAngleWrap) angle = 0;
    }
    const double theta = angle * kRadiansPerStep;
    x += std::sin(theta) * speed;
    y += std::cos(theta) * -speed;
  }
  DrawImageAt(static_cast<int>(x), static_cast<int>(y), TileImages[image], 1);
}
