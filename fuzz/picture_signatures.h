// The first bytes by which each picture format is known. A per-format target puts them in front
// of its input, so that the fuzzer spends its time inside that format's decoder, and the seeds
// are kept without them.
#pragma once

#include <cstddef>
#include <string_view>

struct PictureSignature {
  std::string_view format;  // as DecodePicture names it
  std::string_view signature;
};

inline constexpr PictureSignature kPictureSignatures[] = {
    {"BMP", "BM"},
    {"PNG", "\x89PNG\r\n\x1A\n"},
    {"JPEG", "\xFF\xD8\xFF"},
    {"DDS", "DDS "},
    {"BGRA", "BGRA"},
    {"TGA", ""},  // TGA has none
};

// The format whose signature the bytes start with, or null when none does.
inline const PictureSignature* SignedFormatOf(const unsigned char* bytes, std::size_t size) {
  for (const PictureSignature& entry : kPictureSignatures) {
    const std::string_view start(reinterpret_cast<const char*>(bytes), size);
    if (!entry.signature.empty() && start.starts_with(entry.signature)) return &entry;
  }
  return nullptr;
}

// The signature of `format`, or null for a format not in the table.
inline const PictureSignature* FindSignature(std::string_view format) {
  for (const PictureSignature& entry : kPictureSignatures) {
    if (entry.format == format) return &entry;
  }
  return nullptr;
}
