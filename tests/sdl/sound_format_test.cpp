// The kit's own recognition of sound files by content.
#include "platform/sdl/sound_format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "sound_fixtures.h"

namespace kit_test {
namespace {

using tano_kit::DeclaredSampleRate;
using tano_kit::SniffSoundFormat;
using tano_kit::SoundFormat;

// Of drops only the literal's terminating NUL and keeps any embedded zero bytes, so Of("RIFF") is
// 4 bytes.
SoundFormat Sniff(const Bytes& bytes) { return SniffSoundFormat(bytes.data(), bytes.size()); }
template <std::size_t N>
Bytes Of(const char (&text)[N]) {
  return Bytes(text, text + N - 1);
}

TEST(SoundFormat, RecognisesTheThreeFormats) {
  EXPECT_EQ(Sniff(MakeWave(0.01)), SoundFormat::kWave);
  EXPECT_EQ(Sniff(MakeOggVorbis(0.01)), SoundFormat::kOggVorbis);
  Bytes mp3 = MakeMp3(0.05);
  EXPECT_EQ(Sniff(mp3), SoundFormat::kMp3);
  EXPECT_EQ(Sniff(WithId3Tag(mp3)), SoundFormat::kMp3);
}

TEST(SoundFormat, MpegFrameHeaders) {
  // Each header here is exactly four bytes. Among the versions, only Layer III is accepted, and
  // one byte fewer is refused.
  EXPECT_EQ(Sniff({0xff, 0xfb, 0x90, 0x44}), SoundFormat::kMp3);      // MPEG-1 Layer III
  EXPECT_EQ(Sniff({0xff, 0xf3, 0x90, 0x44}), SoundFormat::kMp3);      // MPEG-2 Layer III
  EXPECT_EQ(Sniff({0xff, 0xe3, 0x90, 0x44}), SoundFormat::kMp3);      // MPEG-2.5 Layer III
  EXPECT_EQ(Sniff({0xff, 0xfd, 0x90, 0x44}), SoundFormat::kUnknown);  // Layer II
  EXPECT_EQ(Sniff({0xff, 0xeb, 0x90, 0x44}), SoundFormat::kUnknown);  // reserved version
  EXPECT_EQ(Sniff({0xff, 0xfb, 0xf0, 0x44}), SoundFormat::kUnknown);  // bad bitrate
  EXPECT_EQ(Sniff({0xff, 0xfb, 0x9c, 0x44}), SoundFormat::kUnknown);  // reserved rate
  EXPECT_EQ(Sniff({0xff, 0xfb, 0x90}), SoundFormat::kUnknown);        // cut short
}

TEST(SoundFormat, RefusesEverythingElse) {
  EXPECT_EQ(Sniff({}), SoundFormat::kUnknown);
  // A null pointer is refused even with a non-zero size.
  EXPECT_EQ(SniffSoundFormat(nullptr, 10), SoundFormat::kUnknown);
  EXPECT_EQ(Sniff(Of("RIFF")), SoundFormat::kUnknown);
  EXPECT_EQ(Sniff(Of("RIFF\x10\0\0\0AVI LIST")), SoundFormat::kUnknown);
  EXPECT_EQ(Sniff(MakeFlac(0.01)), SoundFormat::kUnknown);
  EXPECT_EQ(Sniff(MakeAiff(0.01)), SoundFormat::kUnknown);
  // An ID3 tag alone is not enough: what follows it must be MP3, so a tagged FLAC is still
  // refused.
  EXPECT_EQ(Sniff(WithId3Tag(MakeFlac(0.01))), SoundFormat::kUnknown);
  EXPECT_EQ(Sniff(Of("OggS")), SoundFormat::kUnknown);
  EXPECT_EQ(Sniff(Of("ID3")), SoundFormat::kUnknown);
  EXPECT_EQ(Sniff(Of("Creative Voice File\x1a")), SoundFormat::kUnknown);
  EXPECT_EQ(Sniff(Of("MThd")), SoundFormat::kUnknown);
}

std::optional<std::uint32_t> Rate(const Bytes& bytes) {
  // The sniffed format is passed back in, so the rate is read by that format's rules.
  return DeclaredSampleRate(bytes.data(), bytes.size(), Sniff(bytes));
}

TEST(SoundFormat, SampleRateIsReadFromTheHeaders) {
  const Bytes wave = MakeWave(0.01);
  // The LIST chunk is copied in after "RIFF", the size and "WAVE". A chunk walk must step 8 + 3
  // bytes plus one pad byte, 12 in all, to reach fmt. The RIFF size field is copied unchanged.
  Bytes listFirst(wave.begin(), wave.begin() + 12);  // a LIST chunk of odd length, padded
  const Bytes list = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
  listFirst.insert(listFirst.end(), list.begin(), list.end());
  listFirst.insert(listFirst.end(), wave.begin() + 12, wave.end());
  struct Case {
    const char* what;
    Bytes bytes;
    std::optional<std::uint32_t> rate;
  };
  // Cutting the file at 26 bytes ends inside the 4-byte rate at offset 24. A LIST claiming 0xff
  // bytes runs past the end. For the MP3 no rate is read, so the result is nullopt.
  const Case cases[] = {
      {"WAVE", wave, 44100},
      {"WAVE with a chunk before its format", listFirst, 44100},
      {"WAVE cut inside its format chunk", Bytes(wave.begin(), wave.begin() + 26), std::nullopt},
      {"WAVE whose first chunk runs past the end", Of("RIFF\0\0\0\0WAVELIST\xff\0\0\0fmt "),
       std::nullopt},
      {"Ogg Vorbis", MakeOggVorbis(0.01), 44100},
      {"MP3", MakeMp3(0.05), std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Rate(c.bytes), c.rate) << c.what;
  }
}

TEST(SoundFormat, WaveDataCutOffIsToldFromItsChunk) {
  const Bytes wave = MakeWave(0.01);
  const Bytes header(wave.begin(), wave.begin() + 44);  // up to the samples
  EXPECT_FALSE(tano_kit::WaveDataCutOff(wave.data(), wave.size()));
  EXPECT_TRUE(tano_kit::WaveDataCutOff(wave.data(), wave.size() - 1));
  EXPECT_TRUE(tano_kit::WaveDataCutOff(header.data(), header.size()));
  // At 40 bytes the file holds the data chunk's id but not its size, so there is nothing to
  // compare against.
  EXPECT_FALSE(tano_kit::WaveDataCutOff(wave.data(), 40));  // no data chunk to judge
}

}  // namespace
}  // namespace kit_test
