// TGA has no signature: a header that does not make sense, or data that does not cover the
// picture, makes the bytes no picture at all.
#include <gtest/gtest.h>

#include "decoded_picture.h"

namespace {

// Byte offsets into the 18-byte TGA header that the cases overwrite; a 16-bit field is named by
// the offset of its low byte.
constexpr std::size_t kIdLengthAt = 0;
constexpr std::size_t kMapTypeAt = 1;
constexpr std::size_t kImageTypeAt = 2;
constexpr std::size_t kMapLengthAt = 5;
constexpr std::size_t kMapEntryBitsAt = 7;
constexpr std::size_t kWidthAt = 12;
constexpr std::size_t kHeightAt = 14;
constexpr std::size_t kDepthAt = 16;
constexpr std::size_t kDescriptorAt = 17;

// One header change made to one fixture before it is decoded: `value` is written at `at`, and when
// twoBytes is set its high byte also goes to `at + 1`.
struct Case {
  const char* what;
  const char* file;
  std::size_t at;
  unsigned value;
  bool twoBytes;  // a little-endian 16-bit field
};

// Each case breaks the header or the data of a fixture that decodes as it stands; "largest width",
// for example, writes 0xFF at 12 and 0xFF at 13, a width of 65535.
const Case kCases[] = {
    {"colour-map type 2", "tga24.dat", kMapTypeAt, 2, false},
    {"no image", "tga24.dat", kImageTypeAt, 0, false},
    {"image type 4", "tga24.dat", kImageTypeAt, 4, false},
    {"image type 32 (Huffman)", "tga24.dat", kImageTypeAt, 32, false},
    {"7-bit true colour", "tga24.dat", kDepthAt, 7, false},
    {"8-bit true colour", "tga24.dat", kDepthAt, 8, false},
    {"16-bit grey", "tga_grey.dat", kDepthAt, 16, false},
    {"colour map entries without a colour map", "tga24.dat", kMapLengthAt, 5, true},
    {"colour-mapped without a colour map", "tga_colour_mapped_rle.dat", kMapTypeAt, 0, false},
    {"colour map of 8-bit entries", "tga_colour_mapped_rle.dat", kMapEntryBitsAt, 8, false},
    {"colour map of no entries", "tga_colour_mapped_rle.dat", kMapLengthAt, 0, true},
    {"colour map of 300 entries", "tga_colour_mapped_rle.dat", kMapLengthAt, 300, true},
    {"16-bit colour indices", "tga_colour_mapped_rle.dat", kDepthAt, 16, false},
    {"width 0", "tga24.dat", kWidthAt, 0, true},
    {"height 0", "tga_grey.dat", kHeightAt, 0, true},
    {"interleaved rows", "tga24.dat", kDescriptorAt, 0x40, false},
    {"one column more than the pixels", "tga24.dat", kWidthAt, 17, true},
    {"one row more than the pixels", "tga32_no_alpha_bits.dat", kHeightAt, 9, true},
    {"an image ID running past the pixels", "tga_grey.dat", kIdLengthAt, 255, false},
    {"run-length packets that stop a row short", "tga32_rle.dat", kHeightAt, 9, true},
    {"colour-mapped packets that stop a row short", "tga_colour_mapped_rle.dat", kWidthAt, 17,
     true},
    {"largest width", "tga_grey.dat", kWidthAt, 0xFFFF, true},
};

TEST(TgaHeader, ThatMakesNoSenseIsNoPicture) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    Bytes bytes = ReadFixture(c.file);
    // Every offset written is at most 17, so a fixture longer than the header keeps each write
    // inside the buffer.
    ASSERT_GT(bytes.size(), 18u);
    // Little-endian: for 300 (0x012C), 0x2C goes to `at` and 0x01 to `at + 1`; a one-byte value is
    // taken modulo 256.
    bytes[c.at] = c.value & 0xFF;
    if (c.twoBytes) {
      bytes[c.at + 1] = c.value >> 8;
    }
    // A refused picture must come back with no format at all, not as a TGA that failed.
    EXPECT_EQ(ExpectRefused(bytes).format, "");
  }
}

}  // namespace
