/*
 * Picks a decoder from the file's leading bytes and hands it the whole buffer, then stamps the
 * format's name on the result even when decoding failed. Bytes that match no signature are tried
 * as TGA, and they are decoded only if CheckTgaHeader finds the header sound, which also supplies
 * what DecodeTga needs.
 */
#include "picture_decoder.h"

#include <cstring>
#include <string_view>

#include "bgra_decoder.h"
#include "dds_decoder.h"
#include "sdl_image_formats.h"
#include "tga_header.h"

namespace {

struct SignedFormat {
  std::string_view signature;
  const char* name;
  DecodedPicture (*decode)(const unsigned char* bytes, std::size_t size);
};

constexpr SignedFormat kSignedFormats[] = {
    {"BM", "BMP", DecodeBmp},
    {"\x89PNG\r\n\x1A\n", "PNG", DecodePng},
    {"\xFF\xD8\xFF", "JPEG", DecodeJpeg},
    {"DDS ", "DDS", DecodeDds},
    {"BGRA", "BGRA", DecodeBgra},
};

// A buffer shorter than the signature never matches, so memcmp reads no further than the bytes
// present.
bool StartsWith(const unsigned char* bytes, std::size_t size, std::string_view signature) {
  return size >= signature.size() && std::memcmp(bytes, signature.data(), signature.size()) == 0;
}

}  // namespace

DecodedPicture DecodePicture(const unsigned char* bytes, std::size_t size) {
  DecodedPicture picture;
  if (bytes == nullptr || size == 0) {
    picture.error = "empty file";
    return picture;
  }
  // The first signature that matches wins, and no other format is tried after it, even if that
  // decoder fails.
  for (const SignedFormat& format : kSignedFormats) {
    if (StartsWith(bytes, size, format.signature)) {
      picture = format.decode(bytes, size);
      picture.format = format.name;
      return picture;
    }
  }
  // TGA has no signature, so it is what is left once the header makes sense.
  const TgaCheck tga = CheckTgaHeader(bytes, size);
  if (!tga.error.empty()) {
    picture.error = "not a BMP, PNG, JPEG, DDS or BGRA picture, nor a TGA: " + tga.error;
    return picture;
  }
  picture = DecodeTga(bytes, size, tga);
  picture.format = "TGA";
  return picture;
}
