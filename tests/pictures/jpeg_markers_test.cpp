// A JPEG is read only when its segments up to the frame header fit the bytes, the frame header
// gives a size within the kit's limit and the bytes end with the end-of-image marker.
#include <gtest/gtest.h>

#include <functional>

#include "decoded_picture.h"
#include "fixture_writers.h"

namespace {

constexpr std::size_t kFirstSegmentLengthAt = 4;  // of the JFIF segment after SOI

struct Case {
  const char* what;
  std::function<void(Bytes& jpeg, std::size_t frameAt)> spoil;
};

const Case kCases[] = {
    {"height 0, left to a DNL marker", [](Bytes& j, std::size_t f) { PutBe16(j, f + 5, 0); }},
    {"width 0", [](Bytes& j, std::size_t f) { PutBe16(j, f + 7, 0); }},
    {"16385 wide", [](Bytes& j, std::size_t f) { PutBe16(j, f + 7, 16385); }},
    {"a frame header of 4 bytes", [](Bytes& j, std::size_t f) { PutBe16(j, f + 2, 4); }},
    {"a segment running past the end",
     [](Bytes& j, std::size_t) { PutBe16(j, kFirstSegmentLengthAt, 0xFFFF); }},
    {"a segment of length 1", [](Bytes& j, std::size_t) { PutBe16(j, kFirstSegmentLengthAt, 1); }},
    {"the scan where the frame header should be", [](Bytes& j, std::size_t f) { j[f + 1] = 0xDA; }},
    {"an end-of-image marker where the frame header should be",
     [](Bytes& j, std::size_t f) { j[f + 1] = 0xD9; }},
    {"no marker where the frame header should be", [](Bytes& j, std::size_t f) { j[f] = 0; }},
    {"cut off before the frame header, ending with an end-of-image marker",
     [](Bytes& j, std::size_t f) {
       j.resize(f);
       j.insert(j.end(), {0xFF, 0xD9});
     }},
    {"no end-of-image marker at the end", [](Bytes& j, std::size_t) { j.push_back(0); }},
};

TEST(JpegMarkers, ThatDoNotHoldUpAreRefused) {
  const Bytes whole = ReadFixture("jpeg.dat");
  const std::size_t frameAt = JpegFrameAt(whole);
  ASSERT_LT(frameAt + 9, whole.size());
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    Bytes bytes = whole;
    c.spoil(bytes, frameAt);
    EXPECT_EQ(ExpectRefused(bytes).format, "JPEG");
  }
}

// Fill bytes before a marker are skipped, and every kind of frame header counts as one: the
// extended sequential one (C1) holds the same data as the baseline one.
TEST(JpegMarkers, FillBytesAndAnotherKindOfFrameAreRead) {
  const Bytes whole = ReadFixture("jpeg.dat");
  const std::size_t frameAt = JpegFrameAt(whole);
  Bytes filled = whole;
  filled.insert(filled.begin() + frameAt, {0xFF, 0xFF});
  Bytes extended = whole;
  extended[frameAt + 1] = 0xC1;
  for (const Bytes& bytes : {filled, extended}) {
    const OwnedPicture picture = Decode(bytes);
    ASSERT_NE(picture.surface, nullptr) << picture.error;
    EXPECT_EQ(picture.surface->w, 16);
    EXPECT_EQ(picture.surface->h, 8);
  }
}

}  // namespace
