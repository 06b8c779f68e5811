// A save killed with SIGKILL at any moment leaves the old record or the new one, never less:
// through the temporary file, and rewritten in place in a folder the saver may not write.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <random>

#include "child_process.h"
#include "game.h"
#include "high_score.h"
#include "record_file.h"
#include "save_case.h"
#include "scratch_folder.h"

namespace {

constexpr int kKills = 500;
constexpr std::int32_t kHighs[2] = {1111, 2222};

constexpr int kCannotDropRoot = 3;

// Saves the two high scores in turn until killed; tells the parent once the first is saved.
[[noreturn]] void SaveForever(int ready, bool dropRoot) {
  if (dropRoot) {
    try {
      DropRoot();
    } catch (const CannotSetUp&) {
      ::_exit(kCannotDropRoot);
    }
  }
  CGame game;
  for (unsigned i = 0;; ++i) {
    game.scores.high = kHighs[i % 2];
    try {
      game.Save();
    } catch (int) {
      ::_exit(1);
    }
    if (i == 0 && (::write(ready, "r", 1) != 1 || ::close(ready) != 0)) ::_exit(2);
  }
}

// Spinning keeps delays of a few microseconds as short as asked.
void SpinFor(std::chrono::microseconds delay) {
  const auto end = std::chrono::steady_clock::now() + delay;
  while (std::chrono::steady_clock::now() < end) {
  }
}

struct KillResult {
  bool firstSaveDone;
  int status;
};

KillResult StartSavingAndKillAfter(std::chrono::microseconds delay, bool dropRoot) {
  int ends[2];
  if (::pipe(ends) != 0) return {false, 0};
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(ends[0]);
    SaveForever(ends[1], dropRoot);
  }
  ::close(ends[1]);
  if (child < 0) {
    // kill(-1) would reach every process we may signal.
    ::close(ends[0]);
    return {false, 0};
  }
  char ready = 0;
  const bool firstSaveDone = ::read(ends[0], &ready, 1) == 1;
  ::close(ends[0]);
  SpinFor(delay);
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  return {firstSaveDone, status};
}

struct KillCase {
  const char* name;
  bool inPlace;  // the folder refuses the temporary file: as the nobody user when root
};

void PrintTo(const KillCase& c, std::ostream* os) { *os << c.name; }

class SaveKilledTest : public ::testing::TestWithParam<KillCase> {};

TEST_P(SaveKilledTest, LeavesTheOldOrTheNewRecordAndTheNextSaveWorks) {
  const bool inPlace = GetParam().inPlace;
  ScratchFolder folder;
  WriteFile(kHighScoreFile, Record(kHighs[0]));
  if (inPlace) {
    std::filesystem::permissions(kHighScoreFile, static_cast<std::filesystem::perms>(0666));
    std::filesystem::permissions(folder.path(), static_cast<std::filesystem::perms>(0555));
  }
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  // From one microsecond to ten milliseconds, as many short delays as long ones.
  std::uniform_real_distribution<double> logDelay(0.0, std::log(10000.0));

  int seen[2] = {0, 0};
  int killedMidSave = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    const std::chrono::microseconds delay(std::lround(std::exp(logDelay(random))));
    const KillResult result = StartSavingAndKillAfter(delay, inPlace);
    ASSERT_TRUE(result.firstSaveDone) << "kill " << kill << ": no child, or its first save failed";
    ASSERT_TRUE(WIFSIGNALED(result.status) && WTERMSIG(result.status) == SIGKILL)
        << "kill " << kill << ": the saving child ended by itself";

    const std::string file = DescribeFile(kHighScoreFile);
    ASSERT_TRUE(file == Hex(Record(kHighs[0])) || file == Hex(Record(kHighs[1])))
        << "kill " << kill << " after " << delay.count() << " us left " << file;
    CScore loaded;
    ASSERT_EQ(LoadHighScore(loaded), 0);
    ++seen[loaded.high == kHighs[1] ? 1 : 0];
    if (std::filesystem::exists(kTemporaryFile)) ++killedMidSave;
  }
  std::printf("%d kills: %d left %d, %d left %d, %d between writing and renaming\n", kKills,
              seen[0], kHighs[0], seen[1], kHighs[1], killedMidSave);

  // Kills that always caught the loop at the same save, or never inside one, prove nothing.
  EXPECT_GT(seen[0], 0);
  EXPECT_GT(seen[1], 0);
  if (inPlace) {
    EXPECT_EQ(killedMidSave, 0) << "the folder took a temporary file";
  } else {
    EXPECT_GT(killedMidSave, 0);
  }

  CGame game;
  game.scores.high = 3333;
  game.Save();
  EXPECT_EQ(DescribeFile(kHighScoreFile), Hex(Record(3333)));
  EXPECT_EQ(DescribeFile(kTemporaryFile), "missing");
}

INSTANTIATE_TEST_SUITE_P(Saves, SaveKilledTest,
                         ::testing::Values(KillCase{"BesideTheRecord", false},
                                           KillCase{"InPlace", true}),
                         CaseName());

}  // namespace
