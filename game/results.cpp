#include "assets.h"
#include "game.h"
#include "platform/kit.h"

void CGame::ClearFrame() { ResultFrame(kBannerStageClear); }

void CGame::FailFrame() { ResultFrame(kBannerGameOver); }

// The stopped field under a banner; the start key begins the next stage within this frame.
void CGame::ResultFrame(int banner) {
  UpdateField();
  DrawImageAt(118, 300, LabelImages[banner], 1);
  DrawImageAt(118, 350, LabelImages[kBannerPushStart], 1);
  if (ReadPadState(kPadWithKeyboard) & kPadStart) ChangeScene(kScenePlay);
}
