/*
 * Keeps one copy running on Windows by creating a named mutex from the window title and holding
 * its handle. The mutex is never waited on; only whether it already exists counts.
 */
#include <windows.h>

#include "platform/sdl/instance_lock.h"

namespace tano_kit {

CInstanceLock::~CInstanceLock() { Release(); }

// Backslashes would name a mutex namespace; nothing else is special in a mutex name.
std::string CInstanceLock::PathFor(const std::string& title) {
  std::string name = title.empty() ? "untitled" : title;
  for (char& c : name) {
    if (c == '\\') c = '_';
  }
  return name;
}

CInstanceLock::Result CInstanceLock::Acquire(const std::string& title, std::string* error) {
  Release();
  path_ = PathFor(title);
  HANDLE mutex = CreateMutexA(nullptr, FALSE, path_.c_str());
  if (mutex == nullptr) {
    *error = "cannot create the mutex " + path_ + ": error " + std::to_string(GetLastError());
    return Result::kUnavailable;
  }
  // CreateMutexA also returns a handle to an existing mutex and sets ERROR_ALREADY_EXISTS. That
  // handle is closed, so only the first copy keeps one.
  if (GetLastError() == ERROR_ALREADY_EXISTS) {
    CloseHandle(mutex);
    *error = "another copy holds the mutex " + path_;
    return Result::kHeldElsewhere;
  }
  mutex_ = mutex;
  return Result::kTaken;
}

void CInstanceLock::Release() {
  if (mutex_ != nullptr) {
    CloseHandle(static_cast<HANDLE>(mutex_));
    mutex_ = nullptr;
  }
}

}  // namespace tano_kit
