// Writers of the fixture pictures, one per format variant; each returns false when it fails.
#pragma once

#include <string>

#include "fixture_bytes.h"
#include "picture_fixtures.h"

// Through SDL and SDL2_image.
bool WriteBmp24(const PictureFixture& fixture, const std::string& path);
bool WriteBmp32(const PictureFixture& fixture, const std::string& path);
bool WritePngRgb(const PictureFixture& fixture, const std::string& path);
bool WritePngRgba(const PictureFixture& fixture, const std::string& path);
bool WriteJpeg(const PictureFixture& fixture, const std::string& path);
// Where the baseline frame header (its FF C0 marker) of a JPEG that WriteJpeg made starts; the
// size when there is none.
std::size_t JpegFrameAt(const Bytes& jpeg);

// A JPEG whose end-of-image marker is followed by kJpegTrailingBytes more, as cameras and editors
// append.
inline constexpr std::size_t kJpegTrailingBytes = 74;
bool WriteJpegWithTrailingBytes(const PictureFixture& fixture, const std::string& path);
// Through libjpeg, for the forms that SDL2_image does not write.
bool WriteJpegProgressive(const PictureFixture& fixture, const std::string& path);
bool WriteJpegArithmetic(const PictureFixture& fixture, const std::string& path);
bool WriteJpegGrey(const PictureFixture& fixture, const std::string& path);
bool WriteJpegCmyk(const PictureFixture& fixture, const std::string& path);

// BMP by hand, for the headers and pixel forms that SDL does not write.
bool WriteBmpRle8(const PictureFixture& fixture, const std::string& path);
bool WriteBmpRle4(const PictureFixture& fixture, const std::string& path);
bool WriteBmp1(const PictureFixture& fixture, const std::string& path);
bool WriteBmp4(const PictureFixture& fixture, const std::string& path);
bool WriteBmpCore8(const PictureFixture& fixture, const std::string& path);  // OS/2 1.x header
bool WriteBmp555(const PictureFixture& fixture, const std::string& path);
bool WriteBmp565(const PictureFixture& fixture, const std::string& path);
bool WriteBmp32WithoutAlphaMask(const PictureFixture& fixture, const std::string& path);
bool WriteBmp32V5(const PictureFixture& fixture, const std::string& path);

// PNG by hand, for the colour types and depths that SDL2_image does not write.
bool WritePngGrey(const PictureFixture& fixture, const std::string& path);
bool WritePngGreyAlpha(const PictureFixture& fixture, const std::string& path);
bool WritePngGreyKeyed(const PictureFixture& fixture, const std::string& path, int depth,
                       bool interlaced);
bool WritePngPalette(const PictureFixture& fixture, const std::string& path, int depth);
bool WritePngRgbKeyed(const PictureFixture& fixture, const std::string& path, int depth);
bool WritePngRgb16(const PictureFixture& fixture, const std::string& path);
bool WritePngRgbInterlaced(const PictureFixture& fixture, const std::string& path);
// The same as fixture writers, one for each depth.
template <int Depth, bool Interlaced = false>
bool WritePngGreyKeyedAt(const PictureFixture& fixture, const std::string& path) {
  return WritePngGreyKeyed(fixture, path, Depth, Interlaced);
}
template <int Depth>
bool WritePngPaletteAt(const PictureFixture& fixture, const std::string& path) {
  return WritePngPalette(fixture, path, Depth);
}
template <int Depth>
bool WritePngRgbKeyedAt(const PictureFixture& fixture, const std::string& path) {
  return WritePngRgbKeyed(fixture, path, Depth);
}
// Gives a PNG's IHDR chunk another size, with the checksum to match.
void PutPngSize(Bytes& png, std::uint32_t width, std::uint32_t height);

// TGA by hand.
bool WriteTga24BottomUp(const PictureFixture& fixture, const std::string& path);
bool WriteTga32Rle(const PictureFixture& fixture, const std::string& path);
bool WriteTga32WithoutAlphaBits(const PictureFixture& fixture, const std::string& path);
bool WriteTgaGrey(const PictureFixture& fixture, const std::string& path);
bool WriteTgaColourMappedRle(const PictureFixture& fixture, const std::string& path);
bool WriteTgaColourMapFrom5(const PictureFixture& fixture, const std::string& path);
bool WriteTgaColourMap16(const PictureFixture& fixture, const std::string& path);
bool WriteTga16(const PictureFixture& fixture, const std::string& path);
bool WriteTgaRightToLeft(const PictureFixture& fixture, const std::string& path);
bool WriteTgaGreyAlpha(const PictureFixture& fixture, const std::string& path);
bool WriteTgaGreyAlphaRle(const PictureFixture& fixture, const std::string& path);

// DDS by hand; DXT blocks from libsquish.
bool WriteDdsRgb24(const PictureFixture& fixture, const std::string& path);
bool WriteDdsArgb32(const PictureFixture& fixture, const std::string& path);
bool WriteDdsAbgr32(const PictureFixture& fixture, const std::string& path);
bool WriteDdsXrgb32(const PictureFixture& fixture, const std::string& path);
bool WriteDdsArgb32WithoutAlphaFlag(const PictureFixture& fixture, const std::string& path);
bool WriteDdsDxt1(const PictureFixture& fixture, const std::string& path);
bool WriteDdsDxt3(const PictureFixture& fixture, const std::string& path);
bool WriteDdsDxt5(const PictureFixture& fixture, const std::string& path);

// The kit's raw format.
bool WriteBgra(const PictureFixture& fixture, const std::string& path);
