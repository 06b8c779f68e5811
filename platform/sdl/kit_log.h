// The kit's log, "Log.txt" in the working directory: drivers, files loaded or refused and why.
// Every line is flushed at once, so a crash leaves the log readable.
#pragma once

#include <cstdio>
#include <string>

namespace tano_kit {

class CKitLog {
 public:
  CKitLog() = default;
  CKitLog(const CKitLog&) = delete;
  CKitLog& operator=(const CKitLog&) = delete;
  ~CKitLog();

  // Deletes the file at `path` and writes it anew (opened for appending, so that a second copy
  // of the game refused by the lock can add its one line safely). False when it cannot be
  // written; the log then goes to stderr.
  bool Open(const std::string& path);
  void Close();
  bool IsOpen() const { return file_ != nullptr; }

  // One line, printf style; a newline is added. Goes to stderr while no file is open.
  void Line(const char* format, ...) __attribute__((format(printf, 2, 3)));

  // Adds one line to the file at `path` without deleting it. The game says on stderr that it
  // could not start; the reason stands here.
  static void AppendLine(const std::string& path, const std::string& text);

 private:
  std::FILE* file_ = nullptr;
};

}  // namespace tano_kit
