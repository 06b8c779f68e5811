#include "sdl_image_formats.h"

#include <SDL_image.h>

#include <string>
#include <utility>

#include "bmp_header.h"
#include "jpeg_structure.h"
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
  std::string error = CheckBmpHeader(bytes, size);
  return error.empty() ? LoadWithSdl(bytes, size, LoadBmp, true) : Refused(std::move(error));
}

DecodedPicture DecodePng(const unsigned char* bytes, std::size_t size) {
  std::string error = CheckPngStructure(bytes, size);
  return error.empty() ? LoadWithSdl(bytes, size, IMG_LoadPNG_RW, true) : Refused(std::move(error));
}

DecodedPicture DecodeJpeg(const unsigned char* bytes, std::size_t size) {
  std::string error = CheckJpegStructure(bytes, size);
  return error.empty() ? LoadWithSdl(bytes, size, IMG_LoadJPG_RW, false)
                       : Refused(std::move(error));
}

// SDL2_image gives every 32-bit TGA an alpha channel; it holds alpha only when the header says so.
DecodedPicture DecodeTga(const unsigned char* bytes, std::size_t size, bool alphaBits) {
  return LoadWithSdl(bytes, size, IMG_LoadTGA_RW, alphaBits);
}
