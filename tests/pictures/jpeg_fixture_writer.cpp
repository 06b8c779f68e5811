// jpeglib.h uses FILE and size_t without declaring them.
// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on

#include <algorithm>
#include <cstdlib>

#include "fixture_bytes.h"
#include "fixture_writers.h"

namespace {

// A high quality keeps lossy error small for the fixtures' tolerance.
constexpr int kQuality = 95;

struct JpegForm {
  J_COLOR_SPACE colourSpace;
  int components;
  bool progressive;
  // Defaults to false, so three-value initialisers mean Huffman coding.
  bool arithmetic = false;
};

// CMYK as Adobe's tools store it, each byte the light its ink lets through: black from the
// brightest channel, the colours relative to it.
void AppendSamples(const Rgba& pixel, const JpegForm& form, Bytes& row) {
  switch (form.components) {
    case 1:
      // One component takes red as the grey sample.
      row.push_back(pixel.r);
      return;
    case 3:
      row.insert(row.end(), {pixel.r, pixel.g, pixel.b});
      return;
  }
  // For (200,100,0), black is 200 and the lights are 255, (25500+100)/200 = 128 and 0, giving
  // (255,128,0,200). An all-black pixel gives all zeros, avoiding division by zero.
  const unsigned black = std::max({pixel.r, pixel.g, pixel.b});
  const auto light = [black](unsigned char v) {
    return static_cast<unsigned char>(black == 0 ? 0 : (v * 255 + black / 2) / black);
  };
  row.insert(row.end(),
             {light(pixel.r), light(pixel.g), light(pixel.b), static_cast<unsigned char>(black)});
}

bool WriteJpegForm(const PictureFixture& fixture, const std::string& path, const JpegForm& form) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // libjpeg allocates and grows the output buffer; it is freed after its bytes are copied.
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = fixture.width;
  info.image_height = fixture.height;
  info.input_components = form.components;
  info.in_color_space = form.colourSpace;
  // jpeg_set_defaults reads in_color_space, so that field must be set first; quality and
  // progression then override the defaults.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, kQuality, TRUE);
  if (form.progressive) {
    jpeg_simple_progression(&info);
  }
  info.arith_code = form.arithmetic ? TRUE : FALSE;
  jpeg_start_compress(&info, TRUE);
  for (int y = 0; y < fixture.height; ++y) {
    Bytes row;
    for (int x = 0; x < fixture.width; ++x) {
      AppendSamples(FixturePixel(fixture, x, y), form, row);
    }
    // Writes one scanline at a time from a row rebuilt for each y.
    JSAMPROW rows[] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  // buffer and size are final only after jpeg_finish_compress.
  const bool written = WriteBytes(path, Bytes(buffer, buffer + size));
  std::free(buffer);
  return written;
}

}  // namespace

bool WriteJpegProgressive(const PictureFixture& fixture, const std::string& path) {
  return WriteJpegForm(fixture, path, {JCS_RGB, 3, true});
}

bool WriteJpegArithmetic(const PictureFixture& fixture, const std::string& path) {
  return WriteJpegForm(fixture, path, {JCS_RGB, 3, false, true});
}

bool WriteJpegGrey(const PictureFixture& fixture, const std::string& path) {
  return WriteJpegForm(fixture, path, {JCS_GRAYSCALE, 1, false});
}

bool WriteJpegCmyk(const PictureFixture& fixture, const std::string& path) {
  return WriteJpegForm(fixture, path, {JCS_CMYK, 4, false});
}
