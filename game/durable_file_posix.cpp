#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "durable_file.h"

namespace {

namespace fs = std::filesystem;

// As many links as the system itself follows in one path.
constexpr int kMostLinks = 40;

// Where a chain of symbolic links ends: the file a save through it must replace, which need not
// exist yet. Empty for a loop or a chain too long.
std::string FinalTarget(const char* name) {
  fs::path path = name;
  for (int hop = 0; hop <= kMostLinks; ++hop) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(path, error))) return path.string();
    const fs::path target = fs::read_symlink(path, error);
    if (error) return {};
    // A relative target counts from the link's folder; an absolute one replaces the path.
    path = path.parent_path() / target;
  }
  return {};
}

// The existing file, opened for writing: that it opens is what allows a rename to replace it.
// -1 with errno ENOENT when there is none. Not blocking, so a FIFO in its place cannot hang the
// save; anything but a regular file is refused.
int OpenRecord(const std::string& name, struct stat& status) {
  const int fd = ::open(name.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd == -1) return -1;
  if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) return fd;
  ::close(fd);
  errno = EINVAL;
  return -1;
}

bool WriteAll(int fd, const unsigned char* bytes, std::size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(fd, bytes, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

// The temporary file, with the mode and, where the user may give it, the group of the record it
// is to replace (`record` null: there is none). -1 with errno set when it cannot be made; ELOOP
// for a link in its place, which is not followed, so that nothing but the new file is written
// or changed. A leftover of another user's keeps its own bits: the save that left it gave it the
// record's.
int OpenTemporary(const std::string& name, const struct stat* record) {
  const int fd = ::open(name.c_str(),
                        O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd == -1) return -1;
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    errno = EINVAL;
    return -1;
  }
  if (record == nullptr) return fd;
  // The group first: a change of group clears set-id bits, which the mode then puts back.
  if (::fchown(fd, static_cast<uid_t>(-1), record->st_gid) != 0) {
    // Not one of the group's members: the file keeps the user's group.
  }
  if (::fchmod(fd, record->st_mode & 07777) != 0) {
    // Not the leftover's owner.
  }
  return fd;
}

bool WriteSynced(int fd, const unsigned char* bytes, std::size_t size) {
  const bool written = WriteAll(fd, bytes, size) && ::fsync(fd) == 0;
  return ::close(fd) == 0 && written;
}

// One write at offset 0, within the file's first block: a kill leaves the old or the new bytes.
// Closes `fd`.
bool RewriteInPlace(int fd, const unsigned char* bytes, std::size_t size) {
  ssize_t written = 0;
  do {
    written = ::pwrite(fd, bytes, size, 0);
  } while (written < 0 && errno == EINTR);
  const bool done = written == static_cast<ssize_t>(size) &&
                    ::ftruncate(fd, static_cast<off_t>(size)) == 0 && ::fsync(fd) == 0;
  return ::close(fd) == 0 && done;
}

// A folder that the user may not write: no file may be made in it or renamed in it, sticky
// folders included. Where the record itself may be written, it is rewritten in place.
bool RefusedByFolder(int error) { return error == EACCES || error == EPERM; }

std::string FolderOf(const std::string& name) {
  const auto slash = name.rfind('/');
  return slash == std::string::npos ? "." : name.substr(0, slash + 1);
}

// Makes the rename itself last across a power cut. Empty when done, else what failed.
std::string SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd == -1) return "cannot open its folder " + folder + " to sync it: " + std::strerror(errno);
  const bool synced = ::fsync(fd) == 0;
  const int error = errno;
  ::close(fd);
  return synced ? std::string() : "cannot sync its folder " + folder + ": " + std::strerror(error);
}

// The crash-safe way: a synced temporary file renamed over the target.
enum class Beside { kReplaced, kRefusedByFolder, kFailed };

Beside ReplaceBeside(const std::string& target, const struct stat* record,
                     const unsigned char* bytes, std::size_t size) {
  const std::string temporary = target + ".new";
  const int fd = OpenTemporary(temporary, record);
  if (fd == -1) {
    const int error = errno;
    // A link in its place goes, so that the next save can make the file.
    if (error == ELOOP) std::remove(temporary.c_str());
    return RefusedByFolder(error) ? Beside::kRefusedByFolder : Beside::kFailed;
  }
  if (!WriteSynced(fd, bytes, size)) {
    std::remove(temporary.c_str());
    return Beside::kFailed;
  }
  if (std::rename(temporary.c_str(), target.c_str()) != 0) {
    const int error = errno;
    std::remove(temporary.c_str());
    return RefusedByFolder(error) ? Beside::kRefusedByFolder : Beside::kFailed;
  }
  return Beside::kReplaced;
}

}  // namespace

ReplaceResult ReplaceFileDurably(const char* name, const unsigned char* bytes, std::size_t size) {
  const std::string target = FinalTarget(name);
  if (target.empty()) return {false, {}};
  struct stat status {};
  const int record = OpenRecord(target, status);
  if (record == -1) {
    if (errno != ENOENT || ReplaceBeside(target, nullptr, bytes, size) != Beside::kReplaced) {
      return {false, {}};
    }
  } else {
    const Beside beside = ReplaceBeside(target, &status, bytes, size);
    if (beside == Beside::kRefusedByFolder) return {RewriteInPlace(record, bytes, size), {}};
    ::close(record);
    if (beside == Beside::kFailed) return {false, {}};
  }
  // The new bytes are in place and synced: a folder that does not sync loses no record.
  return {true, SyncFolder(FolderOf(target))};
}
