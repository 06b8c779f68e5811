#include "picture_fixtures.h"

#include "fixture_writers.h"

namespace {

using enum Pattern;
using enum Alpha;

// 16 x 8 and not square, so a decoder that swaps width and height shows it.
constexpr PictureFixture kFixtures[] = {
    {"bmp24.dat", "BMP", 16, 8, kGradient, kOpaque, false, 0, WriteBmp24},
    {"bmp32.dat", "BMP", 16, 8, kGradient, kGraded, true, 0, WriteBmp32},
    {"bmp_rle8.dat", "BMP", 16, 8, kTiles, kOpaque, false, 0, WriteBmpRle8},
    {"png_rgb.dat", "PNG", 16, 8, kGradient, kOpaque, false, 0, WritePngRgb},
    {"png_rgba.dat", "PNG", 16, 8, kGradient, kGraded, true, 0, WritePngRgba},
    {"png_grey.dat", "PNG", 16, 8, kGrey, kOpaque, false, 0, WritePngGrey},
    {"png_grey_alpha.dat", "PNG", 16, 8, kGrey, kGraded, true, 0, WritePngGreyAlpha},
    {"png_palette.dat", "PNG", 16, 8, kTiles, kOpaque, false, 0, WritePngPalette},
    {"png_palette_trns.dat", "PNG", 16, 8, kTiles, kCutOut, true, 0, WritePngPalette},
    {"png_rgb_trns.dat", "PNG", 16, 8, kTiles, kCutOut, true, 0, WritePngRgbKeyed},
    {"jpeg.dat", "JPEG", 16, 8, kGradient, kOpaque, false, 20, WriteJpeg},
    {"tga24.dat", "TGA", 16, 8, kGradient, kOpaque, false, 0, WriteTga24BottomUp},
    {"tga32_rle.dat", "TGA", 16, 8, kTiles, kGraded, true, 0, WriteTga32Rle},
    {"tga32_no_alpha_bits.dat", "TGA", 16, 8, kGradient, kOpaque, false, 0,
     WriteTga32WithoutAlphaBits},
    {"tga_grey.dat", "TGA", 16, 8, kGrey, kOpaque, false, 0, WriteTgaGrey},
    {"tga_colour_mapped_rle.dat", "TGA", 16, 8, kTiles, kOpaque, false, 0, WriteTgaColourMappedRle},
    {"dds_rgb24.dat", "DDS", 16, 8, kGradient, kOpaque, false, 0, WriteDdsRgb24},
    {"dds_argb32.dat", "DDS", 16, 8, kGradient, kGraded, true, 0, WriteDdsArgb32},
    {"dds_abgr32.dat", "DDS", 16, 8, kGradient, kGraded, true, 0, WriteDdsAbgr32},
    {"dds_xrgb32.dat", "DDS", 16, 8, kGradient, kOpaque, false, 0, WriteDdsXrgb32},
    {"dds_argb32_no_alpha_flag.dat", "DDS", 16, 8, kGradient, kOpaque, false, 0,
     WriteDdsArgb32WithoutAlphaFlag},
    {"dds_dxt1.dat", "DDS", 16, 8, kTiles, kCutOut, true, 0, WriteDdsDxt1},
    {"dds_dxt1_partial_blocks.dat", "DDS", 10, 6, kTiles, kOpaque, true, 0, WriteDdsDxt1},
    {"dds_dxt3.dat", "DDS", 16, 8, kTiles, kGraded, true, 0, WriteDdsDxt3},
    {"dds_dxt5.dat", "DDS", 16, 8, kTiles, kGraded, true, 0, WriteDdsDxt5},
    {"bgra.dat", "BGRA", 16, 8, kGradient, kGraded, true, 0, WriteBgra},
};

// SDL2_image decodes a grey PNG with a tRNS colour key into wrong pixels.
constexpr PictureFixture kRefused[] = {
    {"png_grey_trns.dat", "PNG", 16, 8, kGrey, kOpaque, false, 0, WritePngGreyKeyed},
};

}  // namespace

std::span<const PictureFixture> PictureFixtures() { return kFixtures; }

std::span<const PictureFixture> RefusedPictureFixtures() { return kRefused; }

Rgba FixturePixel(const PictureFixture& fixture, int x, int y) {
  return PatternPixel(fixture.pattern, fixture.alpha, x, y);
}
