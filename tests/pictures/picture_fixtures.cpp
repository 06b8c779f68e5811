/*
 * Holds the fixed catalogue of fixture pictures and the two functions that say which pixel each
 * one should hold. Each entry ties a file name to the format DecodePicture must report, the
 * picture's size, a pattern and alpha, whether decoding must report alpha, the allowed channel
 * difference, and the writer that makes the file. One writer can serve several entries that differ
 * only in size or alpha, such as WriteDdsDxt1 at 16 x 8 and at 10 x 6. The fixture maker walks the
 * table and calls each writer. The tests read the same files back by name and compare each decoded
 * pixel with DecodedFixturePixel. Writers and tests both go through FixturePixel, so the two sides
 * agree on the pattern.
 */
#include "picture_fixtures.h"

#include "fixture_writers.h"

namespace {

using enum Pattern;
using enum Alpha;

// 16 x 8 and not square, so a decoder that swaps width and height shows it. The tolerance of
// 16-bit colours is what 5 bits a channel lose, and SDL's widening of them.
constexpr PictureFixture kFixtures[] = {
    {"bmp24.dat", "BMP", 16, 8, kGradient, kOpaque, false, 0, WriteBmp24},
    {"bmp32.dat", "BMP", 16, 8, kGradient, kGraded, true, 0, WriteBmp32},
    {"bmp_rle8.dat", "BMP", 16, 8, kTiles, kOpaque, false, 0, WriteBmpRle8},
    {"bmp_rle4.dat", "BMP", 16, 8, kTiles, kOpaque, false, 0, WriteBmpRle4},
    {"bmp1.dat", "BMP", 16, 8, kWhite, kCutOut, false, 0, WriteBmp1},
    {"bmp4.dat", "BMP", 16, 8, kTiles, kCutOut, false, 0, WriteBmp4},
    {"bmp_os2.dat", "BMP", 16, 8, kTiles, kOpaque, false, 0, WriteBmpCore8},
    {"bmp555.dat", "BMP", 16, 8, kTiles, kOpaque, false, 4, WriteBmp555},
    {"bmp565.dat", "BMP", 16, 8, kTiles, kOpaque, false, 4, WriteBmp565},
    {"bmp32_no_alpha_mask.dat", "BMP", 16, 8, kTiles, kCutOut, false, 0,
     WriteBmp32WithoutAlphaMask},
    {"bmp32_v5.dat", "BMP", 16, 8, kTiles, kGraded, true, 0, WriteBmp32V5},
    {"png_rgb.dat", "PNG", 16, 8, kGradient, kOpaque, false, 0, WritePngRgb},
    {"png_rgba.dat", "PNG", 16, 8, kGradient, kGraded, true, 0, WritePngRgba},
    {"png_grey.dat", "PNG", 16, 8, kGrey, kOpaque, false, 0, WritePngGrey},
    {"png_grey_alpha.dat", "PNG", 16, 8, kGrey, kGraded, true, 0, WritePngGreyAlpha},
    {"png_grey_trns1.dat", "PNG", 16, 8, kWhite, kCutOut, true, 0, WritePngGreyKeyedAt<1>},
    {"png_grey_trns2.dat", "PNG", 16, 8, kGreySteps, kCutOut, true, 0, WritePngGreyKeyedAt<2>},
    {"png_grey_trns4.dat", "PNG", 16, 8, kGreySteps, kCutOut, true, 0, WritePngGreyKeyedAt<4>},
    {"png_grey_trns8.dat", "PNG", 16, 8, kGreySteps, kCutOut, true, 0, WritePngGreyKeyedAt<8>},
    {"png_grey_trns16.dat", "PNG", 16, 8, kGreySteps, kCutOut, true, 0, WritePngGreyKeyedAt<16>},
    {"png_grey_trns_interlaced.dat", "PNG", 16, 8, kGreySteps, kCutOut, true, 0,
     WritePngGreyKeyedAt<8, true>},
    {"png_palette.dat", "PNG", 16, 8, kTiles, kOpaque, false, 0, WritePngPaletteAt<8>},
    {"png_palette4.dat", "PNG", 16, 8, kTiles, kOpaque, false, 0, WritePngPaletteAt<4>},
    {"png_palette_trns.dat", "PNG", 16, 8, kTiles, kCutOut, true, 0, WritePngPaletteAt<8>},
    {"png_palette4_trns.dat", "PNG", 16, 8, kTiles, kCutOut, true, 0, WritePngPaletteAt<4>},
    {"png_rgb_trns.dat", "PNG", 16, 8, kTiles, kCutOut, true, 0, WritePngRgbKeyedAt<8>},
    {"png_rgb16.dat", "PNG", 16, 8, kGradient, kOpaque, false, 0, WritePngRgb16},
    {"png_rgb16_trns.dat", "PNG", 16, 8, kTiles, kCutOut, true, 0, WritePngRgbKeyedAt<16>},
    {"png_rgb_interlaced.dat", "PNG", 16, 8, kGradient, kOpaque, false, 0, WritePngRgbInterlaced},
    {"jpeg.dat", "JPEG", 16, 8, kGradient, kOpaque, false, 20, WriteJpeg},
    {"jpeg_trailing_bytes.dat", "JPEG", 16, 8, kGradient, kOpaque, false, 20,
     WriteJpegWithTrailingBytes},
    {"jpeg_progressive.dat", "JPEG", 16, 8, kGradient, kOpaque, false, 20, WriteJpegProgressive},
    {"jpeg_arithmetic.dat", "JPEG", 16, 8, kGradient, kOpaque, false, 20, WriteJpegArithmetic},
    {"jpeg_grey.dat", "JPEG", 16, 8, kGrey, kOpaque, false, 8, WriteJpegGrey},
    {"jpeg_cmyk.dat", "JPEG", 16, 8, kGradient, kOpaque, false, 24, WriteJpegCmyk},
    {"tga24.dat", "TGA", 16, 8, kGradient, kOpaque, false, 0, WriteTga24BottomUp},
    {"tga32_rle.dat", "TGA", 16, 8, kTiles, kGraded, true, 0, WriteTga32Rle},
    {"tga32_no_alpha_bits.dat", "TGA", 16, 8, kGradient, kOpaque, false, 0,
     WriteTga32WithoutAlphaBits},
    {"tga_grey.dat", "TGA", 16, 8, kGrey, kOpaque, false, 0, WriteTgaGrey},
    {"tga_colour_mapped_rle.dat", "TGA", 16, 8, kTiles, kOpaque, false, 0, WriteTgaColourMappedRle},
    {"tga_colour_map_from_5.dat", "TGA", 16, 8, kTiles, kOpaque, false, 0, WriteTgaColourMapFrom5},
    {"tga_colour_map16.dat", "TGA", 16, 8, kTiles, kOpaque, false, 4, WriteTgaColourMap16},
    {"tga16.dat", "TGA", 16, 8, kTiles, kOpaque, false, 4, WriteTga16},
    {"tga_right_to_left.dat", "TGA", 16, 8, kGradient, kOpaque, false, 0, WriteTgaRightToLeft},
    {"tga_grey_alpha.dat", "TGA", 16, 8, kGrey, kGraded, true, 0, WriteTgaGreyAlpha},
    {"tga_grey_alpha_rle.dat", "TGA", 16, 8, kGreySteps, kCutOut, true, 0, WriteTgaGreyAlphaRle},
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

}  // namespace

// The span views the static table, so it stays valid for the whole run and keeps the table's
// order. The fixture maker writes the files in that order, and parameterised suites such as
// TruncatedFixture get one instance per entry.
std::span<const PictureFixture> PictureFixtures() { return kFixtures; }

// Only the entry's pattern and alpha are used, not its format, size or writer. Every writer of one
// entry therefore encodes the same pixels, and two entries with equal pattern and alpha hold equal
// pixels at equal coordinates.
Rgba FixturePixel(const PictureFixture& fixture, int x, int y) {
  return PatternPixel(fixture.pattern, fixture.alpha, x, y);
}

// A file can hold transparent pixels and still decode opaque. bmp1.dat is kCutOut with hasAlpha
// false, so a cut-out pixel that FixturePixel gives with its pattern alpha comes back here with
// alpha 255 and the same red, green and blue.
Rgba DecodedFixturePixel(const PictureFixture& fixture, int x, int y) {
  Rgba pixel = FixturePixel(fixture, x, y);
  // Entries with hasAlpha true keep the pattern's alpha untouched, so their decoded alpha must
  // match the file's exactly, within tolerance.
  if (!fixture.hasAlpha) {
    pixel.a = 255;
  }
  return pixel;
}
