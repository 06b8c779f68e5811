// A high-score file that is a symbolic link, as players make to keep saves in a synced folder:
// the save goes to the file at the end of the links, and every link stays a link.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game.h"
#include "high_score.h"
#include "record_file.h"
#include "save_case.h"
#include "scratch_folder.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kSyncedRecord = "synced/record.dat";

struct LinkCase {
  const char* name;
  void (*place)();     // makes the links; the folder "synced" and the old record in it exist
  const char* target;  // where the new record must be found, or null when the save is refused
  std::vector<std::string> links;
};

void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }

// "SAVE FILE ERROR" from the save, or nothing.
std::string SaveNewHigh() {
  CGame game;
  game.scores.high = kNewHigh;
  try {
    game.Save();
  } catch (int code) {
    return "threw " + std::to_string(code);
  }
  return "saved";
}

class LinkTest : public ::testing::TestWithParam<LinkCase> {};

TEST_P(LinkTest, SavesToTheFinalTargetAndKeepsTheLinks) {
  const LinkCase& c = GetParam();
  ScratchFolder folder;
  fs::create_directory("synced");
  WriteFile(kSyncedRecord, kOldRecord);
  c.place();

  const bool saves = c.target != nullptr;
  EXPECT_EQ(SaveNewHigh(), saves ? "saved" : "threw -1");
  for (const std::string& link : c.links) EXPECT_EQ(DescribeFile(link), "link") << link;
  EXPECT_EQ(DescribeFile(kTemporaryFile), "missing");
  if (saves) {
    EXPECT_EQ(DescribeFile(c.target), Hex(Record(kNewHigh)));
    EXPECT_EQ(DescribeFile(std::string(c.target) + ".new"), "missing");
  }
  if (!saves || std::string(c.target) != kSyncedRecord) {
    EXPECT_EQ(DescribeFile(kSyncedRecord), Hex(kOldRecord));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Links, LinkTest,
    ::testing::Values(LinkCase{"RelativeTarget",
                               [] { fs::create_symlink(kSyncedRecord, kHighScoreFile); },
                               kSyncedRecord,
                               {kHighScoreFile}},
                      LinkCase{"AbsoluteTarget",
                               [] {
                                 fs::create_symlink(fs::current_path() / kSyncedRecord,
                                                    kHighScoreFile);
                               },
                               kSyncedRecord,
                               {kHighScoreFile}},
                      // The second link's target counts from its own folder, not the working one.
                      LinkCase{"ChainOfTwoLinks",
                               [] {
                                 fs::create_directory("hop");
                                 fs::create_symlink("../synced/record.dat", "hop/link");
                                 fs::create_symlink("hop/link", kHighScoreFile);
                               },
                               kSyncedRecord,
                               {kHighScoreFile, "hop/link"}},
                      // The synced copy went away while the game ran: the save makes it again, as
                      // opening the link by name for writing would.
                      LinkCase{"DanglingLink",
                               [] { fs::create_symlink("synced/gone.dat", kHighScoreFile); },
                               "synced/gone.dat",
                               {kHighScoreFile}},
                      LinkCase{"DanglingLinkIntoAMissingFolder",
                               [] { fs::create_symlink("gone/record.dat", kHighScoreFile); },
                               nullptr,
                               {kHighScoreFile}},
                      LinkCase{"LinkLoop",
                               [] {
                                 fs::create_symlink(kHighScoreFile, "loop");
                                 fs::create_symlink("loop", kHighScoreFile);
                               },
                               nullptr,
                               {kHighScoreFile, "loop"}}),
    CaseName());

// A device at the end of the link is neither written into nor replaced by a file of the same
// name beside it, root or not.
TEST(LinkToADeviceTest, RefusesTheSave) {
  ScratchFolder folder;
  fs::create_symlink("/dev/full", kHighScoreFile);
  EXPECT_EQ(SaveNewHigh(), "threw -1");
  EXPECT_EQ(DescribeFile(kHighScoreFile), "link");
  EXPECT_TRUE(fs::is_character_file("/dev/full"));
  EXPECT_FALSE(fs::exists("/dev/full.new"));
}

// A link where the temporary file goes is not followed: the file behind it keeps its bytes and
// its bits, the link goes and the save is refused, so that the next one can make the file.
TEST(LinkInPlaceOfTheTemporaryFileTest, ChangesNothingBehindIt) {
  ScratchFolder folder;
  WriteFile(kHighScoreFile, kOldRecord);
  fs::permissions(kHighScoreFile, fs::perms::owner_read | fs::perms::owner_write);
  WriteFile("elsewhere.dat", {0x01, 0x02});
  const fs::perms elsewhere = fs::status("elsewhere.dat").permissions();
  fs::create_symlink("elsewhere.dat", kTemporaryFile);

  EXPECT_EQ(SaveNewHigh(), "threw -1");
  EXPECT_EQ(DescribeFile(kHighScoreFile), Hex(kOldRecord));
  EXPECT_EQ(DescribeFile("elsewhere.dat"), "0102");
  EXPECT_EQ(fs::status("elsewhere.dat").permissions(), elsewhere);
  EXPECT_EQ(DescribeFile(kTemporaryFile), "missing");
  EXPECT_EQ(SaveNewHigh(), "saved");
}

}  // namespace
