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

// BMP by hand, for run-length data, which SDL does not write.
bool WriteBmpRle8(const PictureFixture& fixture, const std::string& path);

// PNG by hand, for the colour types that SDL2_image does not write.
bool WritePngGrey(const PictureFixture& fixture, const std::string& path);
bool WritePngGreyAlpha(const PictureFixture& fixture, const std::string& path);
bool WritePngGreyKeyed(const PictureFixture& fixture, const std::string& path);
bool WritePngPalette(const PictureFixture& fixture, const std::string& path);
bool WritePngRgbKeyed(const PictureFixture& fixture, const std::string& path);
// Gives a PNG's IHDR chunk another size, with the checksum to match.
void PutPngSize(Bytes& png, std::uint32_t width, std::uint32_t height);

// TGA by hand.
bool WriteTga24BottomUp(const PictureFixture& fixture, const std::string& path);
bool WriteTga32Rle(const PictureFixture& fixture, const std::string& path);
bool WriteTga32WithoutAlphaBits(const PictureFixture& fixture, const std::string& path);
bool WriteTgaGrey(const PictureFixture& fixture, const std::string& path);
bool WriteTgaColourMappedRle(const PictureFixture& fixture, const std::string& path);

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
