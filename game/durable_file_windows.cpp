#include <string>

#include "durable_file.h"
#include "platform/win.h"

namespace {

// A move would replace a read-only file: ask first. A missing file may be created.
bool MayReplace(const char* name) {
  const HANDLE file = CreateFileA(name, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_FILE_NOT_FOUND;
  CloseHandle(file);
  return true;
}

bool WriteFlushed(const std::string& name, const unsigned char* bytes, std::size_t size) {
  const HANDLE file = CreateFileA(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  const bool ok = WriteFile(file, bytes, static_cast<DWORD>(size), &written, nullptr) &&
                  written == size && FlushFileBuffers(file);
  return CloseHandle(file) && ok;
}

}  // namespace

bool ReplaceFileDurably(const char* name, const unsigned char* bytes, std::size_t size) {
  if (!MayReplace(name)) return false;
  const std::string temporary = std::string(name) + ".new";
  if (!WriteFlushed(temporary, bytes, size) ||
      !MoveFileExA(temporary.c_str(), name, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    DeleteFileA(temporary.c_str());
    return false;
  }
  return true;
}
