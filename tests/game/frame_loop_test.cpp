/*
 * Drives CGame::Run against the recording kit and checks several things: the order of kit calls at
 * start-up and within a pass, frame pacing, how Escape, a closed window and failures to start or
 * load end the run, what Load throws, and when ChangeScene sets up a stage. The kit's quitAtPass
 * and beforePass set how many passes run and what changes before each one. Helpers search the
 * kit's flat call log by index so a test can slice out one pass.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "platform/kit.h"
#include "platform/win.h"
#include "walls.h"

namespace {

using recording::Draw;

class FrameLoopTest : public GameTest {
 protected:
  // An empty high-score file lets Load succeed; a test that wants the file missing removes it
  // itself.
  FrameLoopTest() { WriteHighScoreFile({}); }

  // The calls from `first` on, up to the next call named `last` (inclusive).
  std::vector<std::string> CallsBetween(std::size_t first, const std::string& last) const {
    std::vector<std::string> calls;
    for (std::size_t i = first; i < kit.calls.size(); ++i) {
      calls.push_back(kit.calls[i]);
      // The match is pushed before the loop stops, so `last` is included; with no match the slice
      // runs to the end of the log.
      if (kit.calls[i] == last) break;
    }
    return calls;
  }

  // Returns kit.calls.size() when the call is absent, which callers can compare against; `from`
  // must not exceed the log's size.
  std::size_t IndexOf(const std::string& call, std::size_t from = 0) const {
    const auto found = std::find(kit.calls.begin() + from, kit.calls.end(), call);
    return static_cast<std::size_t>(found - kit.calls.begin());
  }

  bool Called(const std::string& name) const { return !kit.CallsNamed(name).empty(); }

  // The int that Load throws, or 0.
  int LoadCode() {
    try {
      game.Load();
    } catch (int code) {
      return code;
    }
    return 0;
  }
};

TEST_F(FrameLoopTest, StartsUpInOrderThenRunsOnePassAndShutsDown) {
  kit.clock = 100000;
  // With quitAtPass at 1, the checks below expect one full pass that draws a frame, with the next
  // pump ending the loop.
  kit.quitAtPass = 1;
  EXPECT_EQ(game.Run(), 0);

  // The first eight logged calls are the start-up sequence; the slice needs at least eight calls
  // in the log.
  const std::vector<std::string> startUp(kit.calls.begin(), kit.calls.begin() + 8);
  EXPECT_EQ(startUp, (std::vector<std::string>{
                         "SetWindowTitle TANO TANO", "SetWindowIconResource 101",
                         "ConfigureScreen 576 448 32", "ChangeWindowMode 1", "StartKit",
                         "SetCursorVisible 0", "MoveMouseTo 0 0", "SelectDrawTarget -2"}));

  // The first pass: pump, Escape, clear, the title's frame, present, then the pacing.
  const std::size_t pass = IndexOf("PumpMessages");
  EXPECT_EQ(CallsBetween(pass, "PresentBackBuffer"),
            (std::vector<std::string>{"PumpMessages", "IsKeyDown 1", "ClearTargetScreen",
                                      "ReadPadState 4097", "PresentBackBuffer"}));
  // The second pass's pump ends the loop: no key is read after it, and the kit is stopped last.
  const std::size_t last = IndexOf("PumpMessages", pass + 1);
  // Without a second pump, `last` would equal the log size and the count below would prove
  // nothing.
  ASSERT_LT(last, kit.calls.size());
  EXPECT_EQ(kit.calls.back(), "StopKit");
  EXPECT_EQ(std::count(kit.calls.begin() + last, kit.calls.end(), "IsKeyDown 1"), 0);
  EXPECT_EQ(kit.frames.size(), 1u);
  // The run saves on the way out, so even a run that scored nothing leaves a full 16-byte record.
  EXPECT_EQ(ReadHighScoreFile().size(), 16u);
}

struct PacingCase {
  std::int32_t lastFrame;  // LastFrameTime before the pass
  int work;                // milliseconds the pass took up to the pacing
  // The sleeps the kit must record; empty when the pass already took 16 ms or more.
  std::vector<unsigned> sleeps;
};

class PacingTest : public FrameLoopTest, public ::testing::WithParamInterface<PacingCase> {};

TEST_P(PacingTest, SleepsWhatIsLeftOfSixteenMilliseconds) {
  const PacingCase& c = GetParam();
  LastFrameTime = c.lastFrame;
  // The clock is the last frame time plus the work, masked to 31 bits because the clock wraps from
  // 2^31-1 to 0. For example, 0x7ffffffd + 5 gives 2, which leaves 16-5=11 ms to sleep.
  kit.clock = (static_cast<unsigned>(c.lastFrame) + c.work) & 0x7fffffffu;
  kit.quitAtPass = 1;
  game.Run();

  EXPECT_EQ(kit.sleeps, c.sleeps);
  // LastFrameTime is read after the sleep.
  EXPECT_EQ(LastFrameTime, static_cast<std::int32_t>(kit.clock));
}

// Each case sleeps 16 minus the elapsed milliseconds when that is positive: 0 gives 16, 15 gives
// 1, and 16 or 250 give no sleep; 0x7ffffff0 + 40 wraps to 24 and gives none.
INSTANTIATE_TEST_SUITE_P(Frames, PacingTest,
                         ::testing::Values(PacingCase{100000, 0, {16}}, PacingCase{100000, 5, {11}},
                                           PacingCase{100000, 15, {1}}, PacingCase{100000, 16, {}},
                                           PacingCase{100000, 250, {}},
                                           // Across the clock's wrap from 2^31 - 1 to 0.
                                           PacingCase{0x7ffffffd, 5, {11}},
                                           PacingCase{0x7ffffff0, 40, {}}));

TEST_F(FrameLoopTest, EscapeHeldAtTheStartDrawsNothingButSavesAndStops) {
  // Escape held before the first pass is expected to draw nothing, yet still save and stop. The
  // empty file loads as high 0, so the record written is 0, 0, 0 and then a time left of 60 in
  // byte 12.
  kit.escape = true;
  EXPECT_EQ(game.Run(), 0);
  EXPECT_FALSE(Called("ClearTargetScreen"));
  EXPECT_TRUE(kit.frames.empty());
  EXPECT_TRUE(kit.stopped);
  EXPECT_EQ(ReadHighScoreFile(),
            (std::vector<unsigned char>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 60, 0, 0, 0}));
}

TEST_F(FrameLoopTest, WindowClosedLaterSavesTheHighScoreOfThatMoment) {
  kit.quitAtPass = 5;
  // beforePass runs before the numbered pass, so a high set before pass 3 is what the final save
  // writes.
  kit.beforePass = [&](int pass) {
    if (pass == 3) game.scores.high = 1234;
  };
  game.Run();
  EXPECT_EQ(kit.frames.size(), 5u);
  const auto bytes = ReadHighScoreFile();
  ASSERT_EQ(bytes.size(), 16u);
  // 1234 fits in the two low bytes: 0xd2 + 0x04*256 = 1234.
  EXPECT_EQ(bytes[0] | bytes[1] << 8, 1234);
  EXPECT_TRUE(kit.stopped);
}

TEST_F(FrameLoopTest, FailingKitStartDoesNothingElse) {
  // A failed start must leave StartKit as the last call, show no box, skip StopKit, and write
  // exactly one line to stderr.
  kit.startResult = -1;
  ::testing::internal::CaptureStderr();
  EXPECT_NE(game.Run(), 0);
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(kit.calls.back(), "StartKit");
  EXPECT_TRUE(kit.boxes.empty());
  EXPECT_FALSE(kit.stopped);
  EXPECT_NE(err.find("kit did not start"), std::string::npos);
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
}

struct LoadFailureCase {
  // The data file removed from the kit for this case.
  const char* missing;
  // Files the kit was asked to open, in order, up to and including the missing one.
  std::vector<std::string> opened;
  std::size_t sounds;  // SoundHandles entries left
  bool box;            // "LOAD FILE ERROR"
  // Text that the stderr message must contain.
  const char* stderrNames;
};

class LoadFailureTest : public FrameLoopTest,
                        public ::testing::WithParamInterface<LoadFailureCase> {};

TEST_P(LoadFailureTest, EndsTheRunAtStartUp) {
  const LoadFailureCase& c = GetParam();
  const std::string missing = c.missing;
  kit.pictures.erase(missing);
  // The name is erased from both pictures and sounds, since only one of them holds it; for any
  // other file, a 3-byte high-score file is written so the test can check it is left untouched.
  std::erase(kit.soundFiles, missing);
  if (missing == "tanotano20.dat")
    std::filesystem::remove("tanotano20.dat");
  else
    WriteHighScoreFile({1, 2, 3});

  ::testing::internal::CaptureStderr();
  EXPECT_NE(game.Run(), 0);
  const std::string err = ::testing::internal::GetCapturedStderr();

  EXPECT_EQ(kit.opened, c.opened);
  EXPECT_EQ(SoundHandles.size(), c.sounds);
  if (c.box) {
    ASSERT_EQ(kit.boxes.size(), 1u);
    EXPECT_EQ(kit.boxes[0].text, "LOAD FILE ERROR");
    EXPECT_EQ(kit.boxes[0].caption, "MESSAGE");
    EXPECT_EQ(kit.boxes[0].type, MB_OK);
  } else {
    EXPECT_TRUE(kit.boxes.empty());
  }
  EXPECT_NE(err.find(c.stderrNames), std::string::npos) << err;
  // An empty WallLayout shows that Setup never ran after the failed load.
  EXPECT_TRUE(WallLayout.empty());  // no Setup
  EXPECT_FALSE(Called("PumpMessages"));
  EXPECT_FALSE(kit.stopped);
  if (missing == "tanotano20.dat") {
    EXPECT_FALSE(std::filesystem::exists("tanotano20.dat"));
  } else {
    EXPECT_EQ(ReadHighScoreFile(), (std::vector<unsigned char>{1, 2, 3}));
  }
}

const std::string k00 = "tanotano00.dat", k01 = "tanotano01.dat", k02 = "tanotano02.dat",
                  k10 = "tanotano10.dat", k11 = "tanotano11.dat";

// Files load in the order 00, 01, 02, 10, 11 and then the high-score file, so each opened list
// stops at its missing file. Sound handles stay for the sounds loaded before the failure. Only the
// high-score failure skips the message box, and it names its file.
INSTANTIATE_TEST_SUITE_P(
    EachFile, LoadFailureTest,
    ::testing::Values(
        LoadFailureCase{"tanotano00.dat", {k00}, 0, true, "picture or sound"},
        LoadFailureCase{"tanotano01.dat", {k00, k01}, 0, true, "picture or sound"},
        LoadFailureCase{"tanotano02.dat", {k00, k01, k02}, 0, true, "picture or sound"},
        LoadFailureCase{"tanotano10.dat", {k00, k01, k02, k10}, 0, true, "picture or sound"},
        LoadFailureCase{"tanotano11.dat", {k00, k01, k02, k10, k11}, 1, true, "picture or sound"},
        LoadFailureCase{"tanotano20.dat", {k00, k01, k02, k10, k11}, 2, false, "tanotano20.dat"}));

TEST_F(FrameLoopTest, LoadThrowsMinusOneForAFileAndMinusSevenForTheHighScore) {
  kit.pictures.erase("tanotano02.dat");
  EXPECT_EQ(LoadCode(), -1);

  // The recording state, the kit's game data and the sound handles are reset, so the second Load
  // can fail only on the removed high-score file.
  recording::Reset();
  recording::Kit().AddGameData();
  SoundHandles.clear();
  std::filesystem::remove("tanotano20.dat");
  EXPECT_EQ(LoadCode(), -7);
}

TEST_F(FrameLoopTest, ChangeSceneToTheSceneInForceDoesNothing) {
  LoadGame();
  game.ChangeScene(kScenePlay);
  ASSERT_EQ(game.scene, kScenePlay);
  const auto itemsBefore = game.items.size();
  const auto drawsBefore = kit.CallsNamed("RandomUpTo").size();
  // A player moved here that stays at 200 shows that the second change set up no new stage.
  game.player.x = 200.0;

  game.ChangeScene(kScenePlay);
  EXPECT_EQ(kit.CallsNamed("RandomUpTo").size(), drawsBefore);
  EXPECT_EQ(game.items.size(), itemsBefore);
  EXPECT_EQ(game.player.x, 200.0);
}

TEST_F(FrameLoopTest, ChangeToPlaySetsUpAStageAtOnceAndOtherScenesDoNot) {
  LoadGame();
  // Changing to the failed scene draws no random numbers; changing to play lays out four items and
  // four wall tiles at once.
  game.ChangeScene(kSceneFailed);
  EXPECT_TRUE(kit.CallsNamed("RandomUpTo").empty());
  game.ChangeScene(kScenePlay);
  EXPECT_EQ(game.scene, kScenePlay);
  EXPECT_EQ(game.items.size(), 4u);
  EXPECT_EQ(game.walls.tiles.size(), 4u);
}

}  // namespace
