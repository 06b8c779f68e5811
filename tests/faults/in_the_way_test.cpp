// What a save can find in its way in the working folder: the temporary file of a save that was
// killed, /dev/full (a write that fails with "no space") and a folder where a file belongs.
#include <gtest/gtest.h>

#include <filesystem>

#include "child_process.h"
#include "game_outcome.h"
#include "high_score.h"
#include "save_case.h"
#include "scratch_folder.h"

namespace {

namespace fs = std::filesystem;

class InTheWayTest : public ::testing::TestWithParam<SaveCase> {};

TEST_P(InTheWayTest, NothingIsLost) {
  const SaveCase& c = GetParam();
  ScratchFolder folder;
  WriteFile(kHighScoreFile, kOldRecord);
  c.place();
  EXPECT_EQ(InChild([] { return RunGame(kNewHigh); }).text, ToText(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Leftovers, InTheWayTest,
    ::testing::Values(SaveCase{"StaleTemporaryFileIsWrittenOver",
                               [] {
                                 WriteFile(kTemporaryFile, {0x01, 0x02, 0x03});
                               },
                               Saved(kNewHigh)},
                      SaveCase{"TemporaryFileLinkedToDevFull",
                               [] { fs::create_symlink("/dev/full", kTemporaryFile); },
                               Refused(kOldRecord)},
                      SaveCase{"FolderWithFilesInPlaceOfTheTemporaryFile",
                               [] {
                                 fs::create_directory(kTemporaryFile);
                                 WriteFile(fs::path(kTemporaryFile) / "inside", {});
                               },
                               Refused(kOldRecord, "folder")}),
    CaseName());

}  // namespace
