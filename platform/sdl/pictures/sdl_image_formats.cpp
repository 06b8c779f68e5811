#include "sdl_image_formats.h"

#include <SDL_image.h>

#include <string>
#include <utility>

#include "png_structure.h"
#include "sdl_loaded_picture.h"

namespace {

SDL_Surface* LoadBmp(SDL_RWops* source) { return SDL_LoadBMP_RW(source, 0); }

DecodedPicture Refused(std::string error) {
  DecodedPicture picture;
  picture.error = std::move(error);
  return picture;
}

}  // namespace

DecodedPicture DecodeBmp(const unsigned char* bytes, std::size_t size) {
  return LoadWithSdl(bytes, size, LoadBmp, true);
}

DecodedPicture DecodePng(const unsigned char* bytes, std::size_t size) {
  std::string error = CheckPngStructure(bytes, size);
  return error.empty() ? LoadWithSdl(bytes, size, IMG_LoadPNG_RW, true) : Refused(std::move(error));
}

// libjpeg fills the missing part of a cut-off JPEG with grey and only warns; the end-of-image
// marker at the end shows the file is whole.
DecodedPicture DecodeJpeg(const unsigned char* bytes, std::size_t size) {
  const bool whole = size >= 2 && bytes[size - 2] == 0xFF && bytes[size - 1] == 0xD9;
  return whole ? LoadWithSdl(bytes, size, IMG_LoadJPG_RW, false)
               : Refused("JPEG does not end with its end-of-image marker");
}

// SDL2_image gives every 32-bit TGA an alpha channel; it holds alpha only when the header says so.
DecodedPicture DecodeTga(const unsigned char* bytes, std::size_t size, bool alphaBits) {
  return LoadWithSdl(bytes, size, IMG_LoadTGA_RW, alphaBits);
}
