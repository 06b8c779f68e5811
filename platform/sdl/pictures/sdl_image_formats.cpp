#include "sdl_image_formats.h"

#include <SDL_image.h>

#include <string>
#include <utility>

#include "bmp_header.h"
#include "jpeg_cmyk.h"
#include "jpeg_structure.h"
#include "png_colour_key.h"
#include "png_structure.h"
#include "sdl_loaded_picture.h"
#include "tga_for_sdl.h"

namespace {

SDL_Surface* LoadBmp(SDL_RWops* source) { return SDL_LoadBMP_RW(source, 0); }

DecodedPicture Refused(std::string error) {
  DecodedPicture picture;
  picture.error = std::move(error);
  return picture;
}

}  // namespace

// SDL gives every 32-bit BMP an alpha channel; it holds alpha only when the header says so.
DecodedPicture DecodeBmp(const unsigned char* bytes, std::size_t size) {
  const BmpCheck bmp = CheckBmpHeader(bytes, size);
  if (!bmp.error.empty()) {
    return Refused(bmp.error);
  }
  DecodedPicture picture = LoadWithSdl(bytes, size, LoadBmp);
  if (!bmp.alphaMask) {
    DropAlpha(picture);
  }
  return picture;
}

// Any tRNS chunk makes a picture with alpha, even one whose entries all say opaque.
DecodedPicture DecodePng(const unsigned char* bytes, std::size_t size) {
  const PngCheck png = CheckPngStructure(bytes, size);
  if (!png.error.empty()) {
    return Refused(png.error);
  }
  PngColourKey key;
  if (!ReadPngColourKey(bytes, png, &key)) {
    DecodedPicture picture = LoadWithSdl(bytes, size, IMG_LoadPNG_RW);
    picture.hasAlpha = picture.hasAlpha || png.keyAt != 0;
    return picture;
  }
  const std::vector<unsigned char> unkeyed = PngWithoutColourKey(bytes, size, png);
  DecodedPicture picture = LoadWithSdl(unkeyed.data(), unkeyed.size(), IMG_LoadPNG_RW);
  if (picture.surface != nullptr) {
    ApplyPngColourKey(picture.surface, key);
    picture.hasAlpha = true;
  }
  return picture;
}

// What follows the end-of-image marker is no part of the picture and is not decoded.
DecodedPicture DecodeJpeg(const unsigned char* bytes, std::size_t size) {
  const JpegCheck jpeg = CheckJpegStructure(bytes, size);
  if (!jpeg.error.empty()) {
    return Refused(jpeg.error);
  }
  DecodedPicture picture = LoadWithSdl(bytes, jpeg.size, IMG_LoadJPG_RW);
  if (picture.hasAlpha) {
    CmykToRgb(picture.surface, jpeg.adobe);
  }
  DropAlpha(picture);
  return picture;
}

// SDL2_image gives every 32-bit TGA an alpha channel; it holds alpha only when the header says so.
DecodedPicture DecodeTga(const unsigned char* bytes, std::size_t size, const TgaCheck& check) {
  const TgaForSdl tga = ToTgaForSdl(bytes, size, check);
  DecodedPicture picture = LoadWithSdl(tga.bytes.data(), tga.bytes.size(), IMG_LoadTGA_RW);
  if (picture.surface != nullptr && tga.mirrored) {
    MirrorRows(picture.surface);
  }
  if (!check.alphaBits) {
    DropAlpha(picture);
  }
  return picture;
}
