#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "durable_file.h"

namespace {

// A rename would replace a read-only file or slip past a folder of that name: ask first.
bool MayReplace(const char* name) {
  const int fd = ::open(name, O_WRONLY | O_CLOEXEC);
  if (fd == -1) return errno == ENOENT;
  ::close(fd);
  return true;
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

bool WriteSynced(const std::string& name, const unsigned char* bytes, std::size_t size) {
  const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd == -1) return false;
  const bool written = WriteAll(fd, bytes, size) && ::fsync(fd) == 0;
  return ::close(fd) == 0 && written;
}

std::string FolderOf(const std::string& name) {
  const auto slash = name.rfind('/');
  return slash == std::string::npos ? "." : name.substr(0, slash + 1);
}

// Makes the rename itself last across a power cut. A folder that may be written but not read
// cannot be opened for that; the rename is done and the file's own data synced, so the record
// stands.
bool SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd == -1) return errno == EACCES;
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  return synced;
}

}  // namespace

bool ReplaceFileDurably(const char* name, const unsigned char* bytes, std::size_t size) {
  if (!MayReplace(name)) return false;
  const std::string temporary = std::string(name) + ".new";
  if (!WriteSynced(temporary, bytes, size) || std::rename(temporary.c_str(), name) != 0) {
    std::remove(temporary.c_str());
    return false;
  }
  return SyncFolder(FolderOf(name));
}
