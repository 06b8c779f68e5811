/*
 * Keeps one copy of the program running on POSIX systems by holding an exclusive flock on a lock
 * file named after the window title. Acquire releases any earlier lock and opens or creates the
 * file, falling back to the temp folder once. The descriptor stays open while the lock is held,
 * and Release or the destructor unlocks and closes it.
 */
#include "platform/sdl/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace tano_kit {

namespace {

std::string TempFolder() {
  std::error_code error;
  std::filesystem::path temp = std::filesystem::temp_directory_path(error);
  if (error || temp.empty()) return "/tmp";
  return temp.string();
}

std::string LockFolder() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime != nullptr && runtime[0] != '\0') return runtime;
  return TempFolder();
}

// A slash is added only when missing, so "/tmp" and "a.lock" give "/tmp/a.lock".
std::string InFolder(std::string folder, const std::string& name) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder + name;
}

std::string LockName(const std::string& title) {
  std::string name;
  for (char c : title) {
    // Each byte is checked alone, so every byte of a multibyte UTF-8 character becomes its own
    // '_'.
    bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                 c == '.' || c == '_' || c == '-';
    name += plain ? c : '_';
  }
  if (name.empty()) name = "untitled";
  return name + ".lock";
}

}  // namespace

CInstanceLock::~CInstanceLock() { Release(); }

std::string CInstanceLock::PathFor(const std::string& title) {
  return InFolder(LockFolder(), LockName(title));
}

CInstanceLock::Result CInstanceLock::Acquire(const std::string& title, std::string* error) {
  Release();
  path_ = PathFor(title);
  int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) {
    // $XDG_RUNTIME_DIR names a folder that cannot be used: the temp folder then, where every
    // copy started with the same environment looks too.
    std::string first = path_ + ": " + std::strerror(errno);
    std::string fallback = InFolder(TempFolder(), LockName(title));
    // When the temp path equals the first path, opening it again would fail the same way, so there
    // is no retry.
    bool other = fallback != path_;
    if (other) {
      path_ = fallback;
      fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    }
    if (fd < 0) {
      *error = "cannot open " + first + (other ? ", nor " + path_ + ": " + std::strerror(errno) : "");
      return Result::kUnavailable;
    }
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    int code = errno;
    ::close(fd);
    // EWOULDBLOCK from the non-blocking flock means the lock is held elsewhere; any other error
    // gives kUnavailable.
    if (code == EWOULDBLOCK) {
      *error = "another copy holds " + path_;
      return Result::kHeldElsewhere;
    }
    *error = "cannot lock " + path_ + ": " + std::strerror(code);
    return Result::kUnavailable;
  }
  fd_ = fd;
  return Result::kTaken;
}

void CInstanceLock::Release() {
  if (fd_ >= 0) {
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
    fd_ = -1;
  }
}

}  // namespace tano_kit
