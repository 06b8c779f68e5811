// A save replaces the high-score file with a new one, which takes the old one's permission bits
// and, where the user may give it, its group.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "child_process.h"
#include "game_outcome.h"
#include "high_score.h"
#include "save_case.h"
#include "scratch_folder.h"

namespace {

// A group that no test user belongs to; root may give it all the same.
constexpr gid_t kForeignGroup = 4242;
constexpr gid_t kNobodyGroup = 65534;

struct stat StatusOf(const char* name) {
  struct stat status {};
  EXPECT_EQ(::stat(name, &status), 0) << name;
  return status;
}

std::string Save() {
  return InChild([] { return RunGame(kNewHigh); }).text;
}

class RecordModeTest : public ::testing::TestWithParam<mode_t> {};

TEST_P(RecordModeTest, KeepsThePermissionBits) {
  ScratchFolder folder;
  WriteFile(kHighScoreFile, kOldRecord);
  ASSERT_EQ(::chmod(kHighScoreFile, GetParam()), 0);
  EXPECT_EQ(Save(), ToText(Saved(kNewHigh)));
  EXPECT_EQ(StatusOf(kHighScoreFile).st_mode & 07777, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Modes, RecordModeTest, ::testing::Values(0600, 0640, 0604, 0660, 0666));

// Root may give any group; another user one of its own, other than the one new files get.
std::optional<gid_t> GroupToGive() {
  if (::geteuid() == 0) return kForeignGroup;
  std::vector<gid_t> groups(static_cast<std::size_t>(::getgroups(0, nullptr)));
  const int count = ::getgroups(static_cast<int>(groups.size()), groups.data());
  for (int i = 0; i < count; ++i) {
    if (groups[static_cast<std::size_t>(i)] != ::getegid()) return groups[i];
  }
  return std::nullopt;
}

TEST(RecordGroupTest, KeepsAGroupTheUserMayGive) {
  const std::optional<gid_t> group = GroupToGive();
  if (!group) GTEST_SKIP() << "the user is in no group but its own";
  ScratchFolder folder;
  WriteFile(kHighScoreFile, kOldRecord);
  ASSERT_EQ(::chown(kHighScoreFile, static_cast<uid_t>(-1), *group), 0);
  ASSERT_EQ(::chmod(kHighScoreFile, 0640), 0);
  EXPECT_EQ(Save(), ToText(Saved(kNewHigh)));
  const struct stat status = StatusOf(kHighScoreFile);
  EXPECT_EQ(status.st_gid, *group);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
}

// A record that others may write, in a folder that others may write: the nobody user saves it
// with its bits, in a group of its own.
TEST(RecordGroupTest, SavesWhereTheUserMayNotGiveTheGroup) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to make a record of a group not the user's";
  ScratchFolder folder;
  std::filesystem::permissions(folder.path(), std::filesystem::perms::all);
  WriteFile(kHighScoreFile, kOldRecord);
  ASSERT_EQ(::chown(kHighScoreFile, static_cast<uid_t>(-1), kForeignGroup), 0);
  ASSERT_EQ(::chmod(kHighScoreFile, 0666), 0);
  const ChildReport report = InChild([] {
    DropRoot();
    return RunGame(kNewHigh);
  });
  if (report.skipped) GTEST_SKIP() << report.text;
  EXPECT_EQ(report.text, ToText(Saved(kNewHigh)));
  const struct stat status = StatusOf(kHighScoreFile);
  EXPECT_EQ(status.st_gid, kNobodyGroup);
  EXPECT_EQ(status.st_mode & 07777, 0666u);
}

}  // namespace
