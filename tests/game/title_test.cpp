#include <gtest/gtest.h>

#include <vector>

#include "game_fixture.h"
#include "platform/kit.h"

namespace {

TEST_F(GameTest, TitleFrameDrawsItsFivePicturesInOrderAndWaitsForTheStartKey) {
  LoadGame();
  game.Setup();
  game.ChangeScene(kSceneTitle);
  game.TitleFrame();
  EXPECT_EQ(kit.current.draws,
            (std::vector<recording::Draw>{
                DrawOf(178, 100, LabelImages[0]), DrawOf(274, 100, LabelImages[0]),
                DrawOf(228, 150, LabelImages[5]), DrawOf(182, 290, LabelImages[9]),
                DrawOf(182, 340, LabelImages[8])}));
  EXPECT_EQ(game.scene, kSceneTitle);
  EXPECT_TRUE(game.items.empty());
}

TEST_F(GameTest, StartKeyOnTheTitleSetsUpTheFirstStageInThatFrame) {
  LoadGame();
  game.Setup();
  game.scores.high = 900;
  kit.pad = kPadStart | kPadTurn;
  game.TitleFrame();
  EXPECT_EQ(game.scene, kScenePlay);
  EXPECT_EQ(game.items.size(), 4u);
  EXPECT_EQ(game.scores.level, 0);
  EXPECT_EQ(game.scores.score, 0);
  EXPECT_EQ(game.scores.high, 900);
}

// Held through several title frames, the key sets up one stage; play does not read it.
TEST_F(GameTest, StartKeyHeldFromTheFirstPassGivesPlayFromTheSecond) {
  WriteHighScoreFile({});
  kit.pad = kPadStart;
  kit.quitAtPass = 3;
  game.Run();
  ASSERT_EQ(kit.frames.size(), 3u);
  EXPECT_EQ(kit.frames[0].draws.size(), 5u);  // the title, then play
  EXPECT_GT(kit.frames[1].draws.size(), 100u);
  EXPECT_EQ(kit.CallsNamed("RandomUpTo").size(), 8u);  // one stage of four items, no refusals
}

}  // namespace
