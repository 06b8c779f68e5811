/*
 * Reads a file in 64 KiB chunks into a byte vector. The vector is cleared first, so any failure
 * leaves it empty.
 */
#include "platform/sdl/file_bytes.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace tano_kit {

bool ReadWholeFile(const char* fileName, std::vector<unsigned char>* bytes, std::string* error) {
  bytes->clear();
  if (fileName == nullptr || fileName[0] == '\0') {
    *error = "no file name";
    return false;
  }
  std::FILE* file = std::fopen(fileName, "rb");
  if (file == nullptr) {
    *error = std::string("cannot open: ") + std::strerror(errno);
    return false;
  }
  unsigned char chunk[65536];
  std::size_t got = 0;
  while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
    bytes->insert(bytes->end(), chunk, chunk + got);
  }
  bool failed = std::ferror(file) != 0;
  // errno is taken before fclose, which may change it.
  int code = errno;
  std::fclose(file);
  if (failed) {
    *error = std::string("cannot read: ") + std::strerror(code);
    bytes->clear();
    return false;
  }
  // A file that opens but holds no bytes fails too.
  if (bytes->empty()) {
    *error = "the file is empty";
    return false;
  }
  return true;
}

}  // namespace tano_kit
