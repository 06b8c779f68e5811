// Syncs that fail, made to fail by the kernel: a seccomp filter hands each fsync of the saving
// child to a watcher thread, which fails those of one kind of file with EIO and lets the rest
// run. Once the rename has put the new record in place, a folder that does not sync is only
// logged; a file that does not sync is the error.
#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <string>
#include <thread>

#include "child_process.h"
#include "game_outcome.h"
#include "high_score.h"
#include "save_case.h"
#include "scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// From here on every fsync of this process waits for an answer on the returned descriptor.
int HandOverSyncs() {
  sock_filter filter[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_fsync, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_USER_NOTIF),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
  if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) {
    throw CannotSetUp{std::string("cannot forgo new privileges: ") + std::strerror(errno)};
  }
  const long listener =
      ::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, SECCOMP_FILTER_FLAG_NEW_LISTENER, &program);
  if (listener < 0) {
    throw CannotSetUp{std::string("cannot filter fsync: ") + std::strerror(errno)};
  }
  return static_cast<int>(listener);
}

// Fails the syncs of files of type `failing` (S_IFDIR or S_IFREG), counting them; the others
// run as asked. The thread shares the descriptors of the one that waits.
void AnswerSyncs(int listener, mode_t failing, std::atomic<int>* failed) {
  for (;;) {
    seccomp_notif request{};
    if (::ioctl(listener, SECCOMP_IOCTL_NOTIF_RECV, &request) != 0) {
      if (errno == EINTR) continue;
      return;
    }
    struct stat status {};
    const bool fail = ::fstat(static_cast<int>(request.data.args[0]), &status) == 0 &&
                      (status.st_mode & S_IFMT) == failing;
    seccomp_notif_resp response{};
    response.id = request.id;
    if (fail) {
      response.error = -EIO;
      ++*failed;
    } else {
      response.flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE;
    }
    ::ioctl(listener, SECCOMP_IOCTL_NOTIF_SEND, &response);
  }
}

struct SyncCase {
  const char* name;
  mode_t failing;
  bool readOnlyFolder;  // the record is rewritten in place, as the nobody user when root
  RunOutcome expected;
};

void PrintTo(const SyncCase& c, std::ostream* os) { *os << c.name; }

class FailingSyncTest : public ::testing::TestWithParam<SyncCase> {};

TEST_P(FailingSyncTest, OnlyTheRecordsOwnSyncIsTheError) {
  const SyncCase& c = GetParam();
  ScratchFolder folder;
  WriteFile(kHighScoreFile, kOldRecord);
  if (c.readOnlyFolder) {
    fs::permissions(kHighScoreFile, static_cast<fs::perms>(0666));
    fs::permissions(folder.path(), static_cast<fs::perms>(0555));
  }
  const ChildReport report = InChild([&c] {
    if (c.readOnlyFolder) DropRoot();
    static std::atomic<int> failed{0};
    std::thread(AnswerSyncs, HandOverSyncs(), c.failing, &failed).detach();
    const std::string outcome = RunGame(kNewHigh);
    return outcome + "failed syncs " + std::to_string(failed);
  });
  if (report.skipped) GTEST_SKIP() << report.text;
  EXPECT_EQ(report.text, ToText(c.expected) + "failed syncs 1");
}

INSTANTIATE_TEST_SUITE_P(
    Syncs, FailingSyncTest,
    ::testing::Values(
        SyncCase{"FolderAfterTheRename", S_IFDIR, false,
                 Saved(kNewHigh,
                       "Save: tanotano20.dat is saved, but cannot sync its folder .: "
                       "Input/output error\n")},
        SyncCase{"TemporaryFileBeforeTheRename", S_IFREG, false, Refused(kOldRecord)},
        // The write is done when its sync fails: the record may hold the new bytes, but the
        // player is told they may not last.
        SyncCase{"RecordRewrittenInPlace",
                 S_IFREG,
                 true,
                 {1, {"SAVE FILE ERROR / MESSAGE"}, true, Hex(Record(kNewHigh)), "missing", ""}}),
    CaseName());

}  // namespace
