// Reads a whole file into memory.
#pragma once

#include <string>
#include <vector>

namespace tano_kit {

// True with the file's bytes; false with `error` saying why (missing, unreadable, empty).
bool ReadWholeFile(const char* fileName, std::vector<unsigned char>* bytes, std::string* error);

}  // namespace tano_kit
