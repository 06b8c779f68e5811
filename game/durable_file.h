// Replacing a small file so that a crash or a full disk never leaves it empty or short.
#pragma once

#include <cstddef>

// Writes the bytes to a temporary file beside `name`, syncs it and renames it over `name`.
// False, with `name` untouched, when any step fails or `name` exists but may not be written.
bool ReplaceFileDurably(const char* name, const unsigned char* bytes, std::size_t size);
