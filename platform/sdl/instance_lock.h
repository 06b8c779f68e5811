// The single-instance lock: an exclusive, non-blocking flock on a file named after the window
// title, "<title>.lock" with every character other than A-Z a-z 0-9 . _ - turned into '_'
// ("TANO TANO" -> "TANO_TANO.lock"), in $XDG_RUNTIME_DIR when it is set and not empty, else in
// the temp folder (TMPDIR, else /tmp); when the file cannot be made in $XDG_RUNTIME_DIR, it is
// made in the temp folder. The file is left in place when the lock is released.
// On Windows it is a named mutex instead, named after the title; a second copy finds it there
// (ERROR_ALREADY_EXISTS), and the system removes it with the last handle.
#pragma once

#include <string>

namespace tano_kit {

class CInstanceLock {
 public:
  enum class Result { kTaken, kHeldElsewhere, kUnavailable };

  CInstanceLock() = default;
  CInstanceLock(const CInstanceLock&) = delete;
  CInstanceLock& operator=(const CInstanceLock&) = delete;
  ~CInstanceLock();

  // The lock file's first choice of path for a window title.
  static std::string PathFor(const std::string& title);

  // kTaken: this process holds the lock. kHeldElsewhere: another holder has it.
  // kUnavailable: the file cannot be opened or locked for another reason (`error` says why);
  // nothing is held.
  Result Acquire(const std::string& title, std::string* error);
  void Release();
  bool Held() const {
#ifdef _WIN32
    return mutex_ != nullptr;
#else
    return fd_ >= 0;
#endif
  }
  const std::string& Path() const { return path_; }

 private:
#ifdef _WIN32
  void* mutex_ = nullptr;  // the HANDLE of the named mutex
#else
  int fd_ = -1;
#endif
  std::string path_;
};

}  // namespace tano_kit
