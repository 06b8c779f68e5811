// A save onto a full or a read-only disk is refused and the old record stays. The disk is a
// small tmpfs, mounted over the working folder in a mount namespace of the child's own and
// filled up or made read-only.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "child_process.h"
#include "game_outcome.h"
#include "high_score.h"
#include "save_case.h"
#include "scratch_folder.h"

namespace {

void Require(bool done, const std::string& what) {
  if (!done) throw CannotSetUp{"cannot " + what + ": " + std::strerror(errno)};
}

void WriteProcFile(const char* name, const std::string& text) {
  std::ofstream file(name);
  file << text;
  file.close();
  Require(!file.fail(), std::string("write ") + name);
}

// Without root, a user namespace of the child's own lets it mount.
void EnterMountNamespace() {
  if (::geteuid() == 0) {
    Require(::unshare(CLONE_NEWNS) == 0, "unshare a mount namespace");
    return;
  }
  const std::string uid = std::to_string(::getuid());
  const std::string gid = std::to_string(::getgid());
  Require(::unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0, "unshare a user and a mount namespace");
  WriteProcFile("/proc/self/setgroups", "deny");
  WriteProcFile("/proc/self/uid_map", "0 " + uid + " 1");
  WriteProcFile("/proc/self/gid_map", "0 " + gid + " 1");
}

void MountTmpfs(const std::filesystem::path& folder, const char* options) {
  EnterMountNamespace();
  // Keeps the mount below from showing through to the rest of the system.
  Require(::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0,
          "make the mounts private");
  Require(::mount("tanotano-full", folder.c_str(), "tmpfs", 0, options) == 0,
          std::string("mount a tmpfs with ") + options);
  // The working directory still is the folder below the mount.
  Require(::chdir(folder.c_str()) == 0, "enter the tmpfs");
}

void FillBlocks() {
  const int fd = ::open("filler", O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  static const char block[4096] = {};
  while (::write(fd, block, sizeof block) > 0) {
  }
  ::close(fd);
}

void FillInodes() {
  for (int i = 0;; ++i) {
    const int fd =
        ::open(("filler" + std::to_string(i)).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd == -1) return;
    ::close(fd);
  }
}

// The record may not be written: it is neither replaced nor rewritten in place.
void MakeReadOnly() {
  Require(::mount(nullptr, std::filesystem::current_path().c_str(), nullptr, MS_REMOUNT | MS_RDONLY,
                  nullptr) == 0,
          "remount the tmpfs read-only");
}

struct FullDiskCase {
  const char* name;
  const char* options;
  void (*fill)();
};

void PrintTo(const FullDiskCase& c, std::ostream* os) { *os << c.name; }

class FullDiskTest : public ::testing::TestWithParam<FullDiskCase> {};

TEST_P(FullDiskTest, RefusesTheSaveAndKeepsTheOldRecord) {
  const FullDiskCase& c = GetParam();
  ScratchFolder folder;
  const ChildReport report = InChild([&] {
    MountTmpfs(folder.path(), c.options);
    WriteFile(kHighScoreFile, kOldRecord);
    c.fill();
    return RunGame(kNewHigh);
  });
  if (report.skipped) GTEST_SKIP() << "needs a tmpfs of its own: " << report.text;
  EXPECT_EQ(report.text, ToText(Refused(kOldRecord)));
}

INSTANTIATE_TEST_SUITE_P(Disks, FullDiskTest,
                         ::testing::Values(FullDiskCase{"NoBlockLeft", "size=64k", FillBlocks},
                                           FullDiskCase{"NoInodeLeft", "size=1m,nr_inodes=16",
                                                        FillInodes},
                                           FullDiskCase{"ReadOnly", "size=64k", MakeReadOnly}),
                         CaseName());

}  // namespace
