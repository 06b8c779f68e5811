// Working folders that the player may not write, read or rename in: a record that may be written
// is saved all the same, one that may not keeps its bytes.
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
constexpr fs::perms kReadOnlyForAll =
    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
constexpr fs::perms kExecForAll =
    fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
constexpr fs::perms kReadOnlyFolder = kReadOnlyForAll | kExecForAll;
constexpr fs::perms kWriteOnlyFolder =
    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write | kExecForAll;
// Like /tmp: anyone makes files, but only a file's owner may rename over it.
constexpr fs::perms kStickySharedFolder = fs::perms::all | fs::perms::sticky_bit;

struct FolderCase {
  const char* name;
  fs::perms folder;
  void (*place)();  // called in the working folder, beside the old record
  RunOutcome expected;
};

void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.name; }

void WritableRecord() { fs::permissions(kHighScoreFile, kReadWriteForAll); }

class FolderTest : public ::testing::TestWithParam<FolderCase> {};

TEST_P(FolderTest, SavesAWritableRecordAndKeepsAnyOther) {
  const FolderCase& c = GetParam();
  ScratchFolder folder;
  WriteFile(kHighScoreFile, kOldRecord);
  c.place();
  fs::permissions(folder.path(), c.folder);
  const ChildReport report = InChild([] {
    DropRoot();
    return RunGame(kNewHigh);
  });
  if (report.skipped) GTEST_SKIP() << report.text;
  EXPECT_EQ(report.text, ToText(c.expected));
}

Bytes WithTail(Bytes bytes) {
  bytes.insert(bytes.end(), {0xff, 0xff, 0xff, 0x7f});
  return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Folders, FolderTest,
    ::testing::Values(
        // No new file may be made beside the record: it is rewritten in place.
        FolderCase{"ReadOnlyWithWritableRecord", kReadOnlyFolder, WritableRecord, Saved(kNewHigh)},
        FolderCase{"ReadOnlyWithWritableLongerRecord", kReadOnlyFolder,
                   [] {
                     WriteFile(kHighScoreFile, WithTail(kOldRecord));
                     WritableRecord();
                   },
                   Saved(kNewHigh)},
        // The new record gets written into the leftover, but the rename is refused and the
        // leftover may not be removed.
        FolderCase{"ReadOnlyWithWritableLeftoverTemporaryFile",
                   kReadOnlyFolder,
                   [] {
                     WritableRecord();
                     WriteFile(kTemporaryFile, {});
                     fs::permissions(kTemporaryFile, kReadWriteForAll);
                   },
                   {0, {}, true, Hex(Record(kNewHigh)), Hex(Record(kNewHigh)), ""}},
        FolderCase{"ReadOnlyWithReadOnlyRecord", kReadOnlyFolder,
                   [] { fs::permissions(kHighScoreFile, kReadOnlyForAll); }, Refused(kOldRecord)},
        FolderCase{"WritableWithReadOnlyRecord", fs::perms::all,
                   [] { fs::permissions(kHighScoreFile, kReadOnlyForAll); }, Refused(kOldRecord)},
        // The record belongs to the user who ran the tests: when that is root, no other user
        // may rename over it, and it is rewritten in place.
        FolderCase{"StickySharedWithWritableRecord", kStickySharedFolder, WritableRecord,
                   Saved(kNewHigh)},
        // The folder cannot be opened to sync the rename, yet the record is in place.
        FolderCase{"WriteOnlyWithWritableRecord", kWriteOnlyFolder, WritableRecord,
                   Saved(kNewHigh,
                         "Save: tanotano20.dat is saved, but cannot open its folder . to sync "
                         "it: Permission denied\n")}),
    CaseName());

}  // namespace
