/*
 * Keeps at most one open log file and writes printf-style lines to it, or to stderr when none is
 * open, flushing each line; AppendLine opens its own file.
 */
#include "platform/sdl/kit_log.h"

#include <cstdarg>

namespace tano_kit {

CKitLog::~CKitLog() { Close(); }

bool CKitLog::Open(const std::string& path) {
  Close();
  // Removing first and then opening for append starts the file empty, while every write still
  // lands at its end.
  std::remove(path.c_str());
  file_ = std::fopen(path.c_str(), "a");
  return file_ != nullptr;
}

void CKitLog::Close() {
  if (file_ != nullptr) {
    std::fclose(file_);
    file_ = nullptr;
  }
}

void CKitLog::Line(const char* format, ...) {
  std::FILE* out = file_ != nullptr ? file_ : stderr;
  std::va_list args;
  va_start(args, format);
  std::vfprintf(out, format, args);
  va_end(args);
  std::fputc('\n', out);
  std::fflush(out);
}

void CKitLog::AppendLine(const std::string& path, const std::string& text) {
  if (std::FILE* file = std::fopen(path.c_str(), "a")) {
    std::fprintf(file, "%s\n", text.c_str());
    std::fclose(file);
  }
}

}  // namespace tano_kit
