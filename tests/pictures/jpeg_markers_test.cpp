// A JPEG is read only when its segments fit the bytes up to its end-of-image marker and its frame
// header gives a form both decoders read and a size within the kit's limit.
#include <gtest/gtest.h>

#include <functional>

#include "decoded_picture.h"
#include "fixture_writers.h"

namespace {

constexpr std::size_t kFirstSegmentLengthAt = 4;  // of the JFIF segment after SOI

struct Case {
  const char* what;
  std::function<void(Bytes& jpeg, std::size_t frameAt)> spoil;
  const char* reason = "";  // what the refusal must name
};

// A frame that libjpeg or stb_image (the Windows build's decoder) cannot read.
std::function<void(Bytes&, std::size_t)> Frame(unsigned char marker, unsigned char precision) {
  return [=](Bytes& j, std::size_t f) {
    j[f + 1] = marker;
    j[f + 4] = precision;
  };
}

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
    {"cut off before its end-of-image marker",
     [](Bytes& j, std::size_t) { j.resize(j.size() - 2); }},
    {"cut off inside its scan, with bytes after that are no marker",
     [](Bytes& j, std::size_t) {
       j.resize(j.size() - 20);
       j.insert(j.end(), 20, 0);
     }},
    {"12-bit samples", Frame(0xC0, 12), "JPEG of 12-bit samples is not supported"},
    {"12-bit samples, extended", Frame(0xC1, 12), "JPEG of 12-bit samples is not supported"},
    {"lossless", Frame(0xC3, 8), "JPEG of lossless coding is not supported"},
    {"hierarchical", Frame(0xC5, 8), "JPEG of hierarchical coding is not supported"},
    {"hierarchical, arithmetic", Frame(0xCD, 8), "JPEG of hierarchical coding is not supported"},
    {"lossless, arithmetic", Frame(0xCB, 8), "JPEG of lossless coding is not supported"},
};

TEST(JpegMarkers, ThatDoNotHoldUpAreRefused) {
  const Bytes whole = ReadFixture("jpeg.dat");
  const std::size_t frameAt = JpegFrameAt(whole);
  ASSERT_LT(frameAt + 9, whole.size());
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    Bytes bytes = whole;
    c.spoil(bytes, frameAt);
    const OwnedPicture picture = ExpectRefused(bytes);
    EXPECT_EQ(picture.format, "JPEG");
    EXPECT_NE(picture.error.find(c.reason), std::string::npos) << picture.error;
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
