/*
 * Tests the high-score file. LoadHighScore reads only the first field, from a file of any length,
 * and Save writes the high score followed by 0, 0, 60. Failed saves must leave a read-only file,
 * or a folder in the file's place, as they were, and a Run whose save fails must still stop the
 * kit.
 */
#include "high_score.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "game_fixture.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Four 32-bit values, low byte first: Record(500, 70, 3, 12) starts f4 01 00 00 46 00 00 00.
Bytes Record(std::int32_t high, std::int32_t score, std::int32_t level, std::int32_t timeLeft) {
  Bytes bytes;
  for (std::int32_t value : {high, score, level, timeLeft}) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<unsigned char>(value >> (8 * i)));
  }
  return bytes;
}

struct LoadCase {
  const char* name;
  std::optional<Bytes> file;  // none: no file at all
  // What the loader returns, and what record.high must hold afterwards.
  int result;
  std::int32_t high;
};

class LoadHighScoreTest : public GameTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadHighScoreTest, TakesOnlyTheHighScore) {
  const LoadCase& c = GetParam();
  if (c.file) WriteHighScoreFile(*c.file);
  CScore record;
  // The starting values show which fields the loader touched: a missing file returns -1 and leaves
  // high at 77.
  record.high = 77;
  record.score = 5;
  record.level = 2;
  record.timeLeft = 33;

  EXPECT_EQ(LoadHighScore(record), c.result);
  EXPECT_EQ(record.high, c.high);
  EXPECT_EQ(record.score, 5);
  EXPECT_EQ(record.level, 2);
  EXPECT_EQ(record.timeLeft, 33);
}

Bytes WithTail(Bytes bytes) {
  bytes.insert(bytes.end(), {0xff, 0xff, 0xff, 0x7f});
  return bytes;
}

// The expectations read a short file as far as it goes with the rest taken as zero, so 2c 01 gives
// 300 and three ff bytes give 0xffffff. Bytes past the sixteenth are ignored, and a negative high
// becomes 0.
INSTANTIATE_TEST_SUITE_P(
    Files, LoadHighScoreTest,
    ::testing::Values(LoadCase{"Missing", std::nullopt, -1, 77}, LoadCase{"Empty", Bytes{}, 0, 0},
                      LoadCase{"TwoBytes", Bytes{0x2c, 0x01}, 0, 300},
                      LoadCase{"ThreeBytesUnsigned", Bytes{0xff, 0xff, 0xff}, 0, 0xffffff},
                      LoadCase{"WholeRecord", Record(500, 70, 3, 12), 0, 500},
                      LoadCase{"TwentyBytes", WithTail(Record(500, 70, 3, 12)), 0, 500},
                      LoadCase{"NegativeIsTakenAsZero", Record(-42, 0, 0, 60), 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameTest, SaveWritesTheHighScoreThenZeroZeroSixty) {
  WriteHighScoreFile(Record(500, 70, 3, 12));
  // Only the high score carries over: score 800, level 6 and time 17 are written as 0, 0 and 60,
  // and 1234 is d2 04.
  game.scores = {1234, 800, 6, 17};
  game.Save();
  EXPECT_EQ(ReadHighScoreFile(), (Bytes{0xd2, 0x04, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x3c, 0, 0, 0}));
}

TEST_F(GameTest, RunThatScoresNothingStillRewritesTheFile) {
  WriteHighScoreFile(Record(500, 70, 3, 12));
  // Two passes that score nothing keep the loaded high of 500, and the save leaves no temporary
  // file behind.
  kit.quitAtPass = 2;
  EXPECT_EQ(game.Run(), 0);
  EXPECT_EQ(ReadHighScoreFile(), Record(500, 0, 0, 60));
  EXPECT_FALSE(std::filesystem::exists("tanotano20.dat.new"));
}

int SaveCode(CGame& game) {
  try {
    game.Save();
  } catch (int code) {
    return code;
  }
  return 0;
}

// Root may write to any file, so the read-only case runs as an unprivileged user.
int SaveCodeAsUnprivilegedUser(CGame& game) {
  // A non-root user is already refused by the read-only file, so only root needs a child process.
  if (geteuid() != 0) return SaveCode(game);
  const pid_t child = fork();
  if (child == 0) {
    const uid_t nobody = 65534;
    // Groups are dropped before the user, because once the user is nobody the group calls would be
    // refused; exit 99 marks a failed drop.
    if (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0) _exit(99);
    _exit(SaveCode(game) == -1 ? 1 : 0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // Exit code 1 maps back to -1; any other exit status is returned as it is, such as 99 for a
  // failed drop or 0 for a save that succeeded.
  return WIFEXITED(status) && WEXITSTATUS(status) == 1 ? -1 : WEXITSTATUS(status);
}

TEST_F(GameTest, ReadOnlyFileIsNotReplaced) {
  WriteHighScoreFile(Record(500, 70, 3, 12));
  namespace fs = std::filesystem;
  fs::permissions(folder, fs::perms::all);  // the folder stays writable: only the file says no
  fs::permissions("tanotano20.dat",
                  fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  game.scores.high = 9999;
  EXPECT_EQ(SaveCodeAsUnprivilegedUser(game), -1);
  EXPECT_EQ(ReadHighScoreFile(), Record(500, 70, 3, 12));
  // The refused save must also leave no temporary file.
  EXPECT_FALSE(fs::exists("tanotano20.dat.new"));
}

TEST_F(GameTest, FolderInPlaceOfTheFileIsLeftAlone) {
  std::filesystem::create_directory("tanotano20.dat");
  EXPECT_EQ(SaveCode(game), -1);
  EXPECT_TRUE(std::filesystem::is_directory("tanotano20.dat"));
}

TEST_F(GameTest, FailedSaveShowsSaveFileErrorAndStillStopsTheKit) {
  WriteHighScoreFile({});
  kit.escape = true;
  // A folder replaces the file before the first pass, so with Escape held the save at the end
  // fails, shows a box, and StopKit still comes last.
  kit.beforePass = [](int) {
    std::filesystem::remove("tanotano20.dat");
    std::filesystem::create_directory("tanotano20.dat");
  };
  ::testing::internal::CaptureStderr();
  EXPECT_NE(game.Run(), 0);
  const std::string err = ::testing::internal::GetCapturedStderr();
  ASSERT_EQ(kit.boxes.size(), 1u);
  EXPECT_EQ(kit.boxes[0].text, "SAVE FILE ERROR");
  EXPECT_EQ(kit.boxes[0].caption, "MESSAGE");
  EXPECT_EQ(kit.calls.back(), "StopKit");
  EXPECT_NE(err.find("tanotano20.dat"), std::string::npos);
}

}  // namespace
