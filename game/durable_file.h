// Replacing a small file so that a crash or a full disk never leaves it empty or short.
#pragma once

#include <cstddef>
#include <string>

// What came of a replacement.
struct ReplaceResult {
  bool saved;           // the file holds the new bytes
  std::string warning;  // a later step that failed once the bytes were in place; else empty
};

// Writes the bytes to a temporary file beside `name`, syncs it and renames it over `name`,
// keeping the permission bits (and, where the user may set it, the group) of the file replaced.
// A symbolic link is followed to its final target, which is replaced, so the link stays. Where
// the folder refuses the temporary file or the rename, the existing file is rewritten in place.
// Not saved when `name` exists but may not be written or is no regular file, or when a step
// fails; `name` is then untouched, but for an in-place rewrite whose truncation or sync failed.
ReplaceResult ReplaceFileDurably(const char* name, const unsigned char* bytes, std::size_t size);
