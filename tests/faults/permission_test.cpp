// A working folder that may not be written refuses the save, and the old record stays; one that
// may be written but not read takes it.
// Root writes whatever the permission bits say, so as root these run as the nobody user.
#include <gtest/gtest.h>

#include <filesystem>

#include "child_process.h"
#include "game_outcome.h"
#include "high_score.h"
#include "save_case.h"
#include "scratch_folder.h"

namespace {

namespace fs = std::filesystem;

constexpr fs::perms kReadWriteForAll = fs::perms::owner_read | fs::perms::owner_write |
                                       fs::perms::group_read | fs::perms::group_write |
                                       fs::perms::others_read | fs::perms::others_write;
constexpr fs::perms kReadOnlyFolder = fs::perms::owner_read | fs::perms::owner_exec |
                                      fs::perms::group_read | fs::perms::group_exec |
                                      fs::perms::others_read | fs::perms::others_exec;

constexpr fs::perms kWriteOnlyFolder = fs::perms::owner_write | fs::perms::owner_exec |
                                       fs::perms::group_write | fs::perms::group_exec |
                                       fs::perms::others_write | fs::perms::others_exec;

class ReadOnlyFolderTest : public ::testing::TestWithParam<SaveCase> {};

TEST_P(ReadOnlyFolderTest, RefusesTheSaveAndKeepsTheOldRecord) {
  const SaveCase& c = GetParam();
  ScratchFolder folder;
  WriteFile(kHighScoreFile, kOldRecord);
  fs::permissions(kHighScoreFile, kReadWriteForAll);
  c.place();
  fs::permissions(folder.path(), kReadOnlyFolder);
  const ChildReport report = InChild([] {
    DropRoot();
    return RunGame(kNewHigh);
  });
  if (report.skipped) GTEST_SKIP() << report.text;
  EXPECT_EQ(report.text, ToText(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Folders, ReadOnlyFolderTest,
    ::testing::Values(
        // The file itself may be written, but no new file may be made beside it.
        SaveCase{"WritableFile", [] {}, Refused(kOldRecord)},
        // The new record gets written into the leftover, but the rename is refused.
        SaveCase{"WritableLeftoverTemporaryFile",
                 [] {
                   WriteFile(kTemporaryFile, {});
                   fs::permissions(kTemporaryFile, kReadWriteForAll);
                 },
                 Refused(kOldRecord, Hex(Record(kNewHigh)))}),
    CaseName());

// The folder cannot be opened to sync the rename, yet the record is in place: no error box.
TEST(WriteOnlyFolderTest, SavesTheRecord) {
  ScratchFolder folder;
  WriteFile(kHighScoreFile, kOldRecord);
  fs::permissions(kHighScoreFile, kReadWriteForAll);
  fs::permissions(folder.path(), kWriteOnlyFolder);
  const ChildReport report = InChild([] {
    DropRoot();
    return RunGame(kNewHigh);
  });
  if (report.skipped) GTEST_SKIP() << report.text;
  EXPECT_EQ(report.text, ToText(Saved(kNewHigh)));
}

}  // namespace
