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

// One write at the start of the file, which is cut after it; closes `file`.
bool WriteFlushed(HANDLE file, const unsigned char* bytes, std::size_t size) {
  DWORD written = 0;
  const bool ok = WriteFile(file, bytes, static_cast<DWORD>(size), &written, nullptr) &&
                  written == size && SetEndOfFile(file) && FlushFileBuffers(file);
  return CloseHandle(file) && ok;
}

bool RewriteInPlace(const char* name, const unsigned char* bytes, std::size_t size) {
  const HANDLE file = CreateFileA(name, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  return file != INVALID_HANDLE_VALUE && WriteFlushed(file, bytes, size);
}

}  // namespace

ReplaceResult ReplaceFileDurably(const char* name, const unsigned char* bytes, std::size_t size) {
  if (!MayReplace(name)) return {false, {}};
  const std::string temporary = std::string(name) + ".new";
  const HANDLE file = CreateFileA(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  // A folder that the user may not write takes no new file and no move: the record that may be
  // written is rewritten in place.
  if (file == INVALID_HANDLE_VALUE) {
    return {GetLastError() == ERROR_ACCESS_DENIED && RewriteInPlace(name, bytes, size), {}};
  }
  if (!WriteFlushed(file, bytes, size)) {
    DeleteFileA(temporary.c_str());
    return {false, {}};
  }
  if (!MoveFileExA(temporary.c_str(), name, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    const DWORD error = GetLastError();
    DeleteFileA(temporary.c_str());
    return {error == ERROR_ACCESS_DENIED && RewriteInPlace(name, bytes, size), {}};
  }
  return {true, {}};
}
