/*
 * Draws the title captions and banners every frame and switches to play in the frame the start key
 * is read as held.
 */
#include "assets.h"
#include "game.h"
#include "platform/kit.h"

void CGame::TitleFrame() {
  DrawImageAt(178, 100, LabelImages[kCaptionTano], 1);
  DrawImageAt(274, 100, LabelImages[kCaptionTano], 1);
  DrawImageAt(228, 150, LabelImages[kCaptionTurnKey], 1);
  DrawImageAt(182, 290, LabelImages[kBannerTakeAllItems], 1);
  DrawImageAt(182, 340, LabelImages[kBannerPushStart], 1);
  if (ReadPadState(kPadWithKeyboard) & kPadStart) ChangeScene(kScenePlay);
}
