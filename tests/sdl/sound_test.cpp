// LoadSoundFile and StartSound on SDL's dummy audio driver (which plays in real time).
#include <SDL_mixer.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>

#include "kit_test_support.h"
#include "platform/kit.h"
#include "platform/sdl/kit_internal.h"
#include "platform/sdl/sounds.h"
#include "sound_fixtures.h"

namespace kit_test {
namespace {

// Every test in this fixture starts the kit and requires audio to be open. The log is shown on
// failure.
class Sounds : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    Start();
    ASSERT_TRUE(tano_kit::TestAudioOpen()) << ReadText(work_ / "Log.txt");
  }

  // Writes the bytes into the work directory and loads them by bare file name, with 3 buffers.
  int Load(const char* name, const Bytes& bytes) {
    WriteBytes(work_ / name, bytes);
    return LoadSoundFile(name, 3, -1);
  }

  // A refusal must both return -1 and log "Sound <name>: refused".
  void ExpectRefused(const char* name, const Bytes& bytes) {
    EXPECT_EQ(Load(name, bytes), -1) << name;
    std::string log = ReadText(work_ / "Log.txt");
    EXPECT_NE(log.find(std::string("Sound ") + name + ": refused"), std::string::npos) << log;
  }
};

TEST_F(Sounds, WaveLoadsByContent) {
  EXPECT_GE(Load("tanotano10.dat", MakeWave(0.2)), 0) << ReadText(work_ / "Log.txt");
  EXPECT_NE(ReadText(work_ / "Log.txt").find("Sound tanotano10.dat: WAVE"), std::string::npos);
}

TEST_F(Sounds, OggVorbisLoadsByContent) {
  EXPECT_GE(Load("ogg.dat", MakeOggVorbis(0.2)), 0) << ReadText(work_ / "Log.txt");
  EXPECT_NE(ReadText(work_ / "Log.txt").find("Sound ogg.dat: Ogg Vorbis"), std::string::npos);
}

TEST_F(Sounds, Mp3LoadsByContentWithOrWithoutAnId3Tag) {
  Bytes mp3 = MakeMp3(0.2);
  EXPECT_GE(Load("mp3.dat", mp3), 0) << ReadText(work_ / "Log.txt");
  EXPECT_GE(Load("id3.dat", WithId3Tag(mp3)), 0) << ReadText(work_ / "Log.txt");
  std::string log = ReadText(work_ / "Log.txt");
  EXPECT_NE(log.find("Sound mp3.dat: MP3"), std::string::npos) << log;
  EXPECT_NE(log.find("Sound id3.dat: MP3"), std::string::npos) << log;
}

// SDL2_mixer would copy the 5 MiB that the title claims out of its 1 KiB buffer.
TEST_F(Sounds, Mp3WhoseId3TitleClaimsMoreThanTheFileLoads) {
  // 5 << 20 is the 5 MiB the title frame claims, against a title that is really 9 bytes.
  EXPECT_GE(Load("long-title.dat", WithId3Tag(MakeMp3(0.2), 5 << 20)), 0)
      << ReadText(work_ / "Log.txt");
}

Mix_Chunk* MixerDecode(const Bytes& bytes) {
  // The final 1 lets the mixer close the RWops. `bytes` only has to outlive this call.
  return Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
}

Mix_Chunk* KitDecode(const Bytes& bytes) {
  // The format is always given as kMp3, so only the kit's MP3 path is exercised.
  return tano_kit::DecodeSound(bytes.data(), bytes.size(), tano_kit::SoundFormat::kMp3);
}

void ExpectSameSamples(const Mix_Chunk* kit, const Mix_Chunk* plain) {
  ASSERT_NE(kit, nullptr) << Mix_GetError();
  ASSERT_NE(plain, nullptr);
  // The lengths must match before memcmp reads `plain->alen` bytes from both buffers. ASSERT_EQ
  // returns early otherwise.
  ASSERT_EQ(kit->alen, plain->alen);
  EXPECT_EQ(std::memcmp(kit->abuf, plain->abuf, plain->alen), 0);
}

// The MP3 reaches the mixer with none of its tags, and decodes to the same samples: the mixer's
// own readers of end tags refuse a file whose tag claims more than the file holds.
TEST_F(Sounds, Mp3DecodesTheSameWithoutItsTags) {
  struct Case {
    const char* what;
    // WithId3Tag has a defaulted second parameter, so it does not fit this pointer type. A
    // captureless lambda converts to it instead.
    Bytes (*tagged)(const Bytes&);
  };
  const Case cases[] = {
      {"an ID3v2 tag in front", [](const Bytes& mp3) { return WithId3Tag(mp3); }},
      {"an APE footer claiming too much", WithApeFooterClaimingTooMuch},
      {"a Lyrics3 footer claiming too much", WithLyrics3FooterClaimingTooMuch},
  };
  const Bytes mp3 = MakeMp3(0.3);
  // The untagged MP3 decoded by the mixer is the single reference that every tagged case must
  // match.
  Mix_Chunk* plain = MixerDecode(mp3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Mix_Chunk* kit = KitDecode(c.tagged(mp3));
    ExpectSameSamples(kit, plain);
    Mix_FreeChunk(kit);
  }
  Mix_FreeChunk(plain);
}

// What the kit adds after the stream keeps the mixer's tag readers from its end without the
// decoder printing a note about it.
TEST_F(Sounds, Mp3DecodesWithoutANoteFromTheDecoder) {
  for (const bool xingHeader : {false, true}) {
    SCOPED_TRACE(xingHeader ? "with a Xing header" : "without a Xing header");
    const Bytes mp3 = MakeMp3(0.3, xingHeader);
    Mix_Chunk* plain = MixerDecode(mp3);
    // Only the kit's decode runs while stderr is captured, so any output comes from that call.
    testing::internal::CaptureStderr();
    Mix_Chunk* kit = KitDecode(mp3);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    ExpectSameSamples(kit, plain);
    Mix_FreeChunk(kit);
    Mix_FreeChunk(plain);
  }
}

// The mixer would stretch a sound at 1 Hz 44100 times over, for seconds.
TEST_F(Sounds, WaveBelow4000HzIsRefused) {
  // Offset 24 is the sample rate field in MakeWave's header, overwritten little-endian. The byte
  // rate after it is left unchanged. 4000 is accepted, while 3999 and 1 are refused.
  constexpr std::size_t kRateAt = 24;
  for (const std::uint32_t rate : {1u, 3999u, 4000u}) {
    Bytes wave = MakeWave(0.05);
    for (int i = 0; i < 4; ++i) wave[kRateAt + i] = static_cast<unsigned char>(rate >> (8 * i));
    const std::string name = "wave-" + std::to_string(rate) + ".dat";
    if (rate < 4000) {
      ExpectRefused(name.c_str(), wave);
    } else {
      EXPECT_GE(Load(name.c_str(), wave), 0) << ReadText(work_ / "Log.txt");
    }
  }
}

TEST_F(Sounds, MixerDecodesOggVorbisAndMp3Here) {
  // Mix_Init returns the flags it managed to initialise, so each decoder is checked by its own
  // bit.
  int decoders = Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
  EXPECT_EQ(decoders & MIX_INIT_OGG, MIX_INIT_OGG);
  EXPECT_EQ(decoders & MIX_INIT_MP3, MIX_INIT_MP3);
}

TEST_F(Sounds, MissingEmptyGarbageAndTruncatedFilesAreRefused) {
  EXPECT_EQ(LoadSoundFile("missing.dat", 3, -1), -1);
  EXPECT_NE(ReadText(work_ / "Log.txt").find("Sound missing.dat: refused"), std::string::npos);
  ExpectRefused("empty.dat", {});
  Bytes garbage(3000);
  // A fixed arithmetic pattern, so the garbage is the same on every run.
  for (std::size_t i = 0; i < garbage.size(); ++i)
    garbage[i] = static_cast<unsigned char>(i * 7919 % 251);
  ExpectRefused("garbage.dat", garbage);
  ExpectRefused("text.dat", Bytes{'h', 'e', 'l', 'l', 'o'});
  Bytes wave = MakeWave(0.5);
  // 30 bytes end inside the fmt chunk, and half the file cuts the data chunk short. The Ogg is cut
  // to 100 bytes, and the MP3 to 3 and then 4 bytes.
  ExpectRefused("wave-header.dat", Bytes(wave.begin(), wave.begin() + 30));
  ExpectRefused("wave-half.dat", Bytes(wave.begin(), wave.begin() + wave.size() / 2));
  Bytes ogg = MakeOggVorbis(0.5);
  ExpectRefused("ogg-short.dat", Bytes(ogg.begin(), ogg.begin() + 100));
  Bytes mp3 = MakeMp3(0.5);
  ExpectRefused("mp3-short.dat", Bytes(mp3.begin(), mp3.begin() + 3));
  ExpectRefused("mp3-header.dat", Bytes(mp3.begin(), mp3.begin() + 4));
}

TEST_F(Sounds, OtherFormatsAreRefusedBeforeTheMixerSeesThem) {
  // The mixer itself could decode these: the refusal is the kit's own.
  ExpectRefused("flac.dat", MakeFlac(0.2));
  ExpectRefused("aiff.dat", MakeAiff(0.2));
  Bytes id3ThenFlac = WithId3Tag(MakeFlac(0.2));
  ExpectRefused("id3-flac.dat", id3ThenFlac);
  // Builds a 27-byte Ogg page header with one 19-byte segment whose packet begins with "OpusHead",
  // then zero padding to 200 bytes.
  Bytes opus{'O', 'g', 'g', 'S', 0, 2};
  opus.resize(27, 0);
  opus[26] = 1;
  opus.push_back(19);
  for (char c : std::string("OpusHead")) opus.push_back(static_cast<unsigned char>(c));
  opus.resize(200, 0);
  ExpectRefused("opus.dat", opus);
  Bytes midi{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96};
  ExpectRefused("midi.dat", midi);
}

TEST_F(Sounds, BufferCountMustBeSensible) {
  WriteBytes(work_ / "wave.dat", MakeWave(0.1));
  // A count of 0 or 65 is refused, and 1 is accepted.
  EXPECT_EQ(LoadSoundFile("wave.dat", 0, -1), -1);
  EXPECT_EQ(LoadSoundFile("wave.dat", 65, -1), -1);
  EXPECT_GE(LoadSoundFile("wave.dat", 1, -1), 0);
}

// One counter per channel for the first 16 channels. They are atomic because the finished callback
// runs on the mixer's audio thread rather than the test thread.
std::atomic<int> finishedChannels[16];
void CountFinished(int channel) {
  if (channel >= 0 && channel < 16) ++finishedChannels[channel];
}

TEST_F(Sounds, StartTakesTheThreeBuffersInTurnAndTheFourthRestartsTheFirst) {
  // Both sounds last 2 s, so none of them ends on its own during the test.
  int pickUp = Load("tanotano10.dat", MakeWave(2.0));
  int crash = Load("tanotano11.dat", MakeWave(2.0));
  ASSERT_GE(pickUp, 0);
  ASSERT_GE(crash, 0);
  for (auto& count : finishedChannels) count = 0;
  Mix_ChannelFinished(CountFinished);

  int used[4];
  // With 3 buffers, the first three starts take three different channels. The fourth reuses the
  // first channel, halting it once, which the callback counts, and starting it again.
  for (int& channel : used) {
    ASSERT_EQ(StartSound(pickUp, 1, 1), 0);
    channel = tano_kit::TestLastSoundChannel();
  }
  EXPECT_NE(used[0], used[1]);
  EXPECT_NE(used[1], used[2]);
  EXPECT_NE(used[0], used[2]);
  EXPECT_EQ(used[3], used[0]);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(tano_kit::TestChannelPlaying(used[i]));
  EXPECT_EQ(finishedChannels[used[0]], 1);  // halted once for the restart, then played again
  EXPECT_EQ(finishedChannels[used[1]], 0);
  EXPECT_EQ(finishedChannels[used[2]], 0);

  // Another sound gets a channel of its own, none of those held by the first sound's buffers.
  ASSERT_EQ(StartSound(crash, 1, 1), 0);
  int crashChannel = tano_kit::TestLastSoundChannel();
  for (int channel : used) EXPECT_NE(crashChannel, channel);
  EXPECT_TRUE(tano_kit::TestChannelPlaying(crashChannel));
  // Unregistering the callback keeps later tests from bumping these counters.
  Mix_ChannelFinished(nullptr);
}

TEST_F(Sounds, SoundStopsPlayingAtItsEnd) {
  int blip = Load("blip.dat", MakeWave(0.05));
  ASSERT_EQ(StartSound(blip, 1, 1), 0);
  int channel = tano_kit::TestLastSoundChannel();
  EXPECT_TRUE(tano_kit::TestChannelPlaying(channel));
  // Polls for at most 100 × 10 ms, one second, for the 0.05 s sound to end.
  for (int i = 0; i < 100 && tano_kit::TestChannelPlaying(channel); ++i) SDL_Delay(10);
  EXPECT_FALSE(tano_kit::TestChannelPlaying(channel));
}

TEST_F(Sounds, InvalidHandlePlaysNothing) {
  int sound = Load("wave.dat", MakeWave(0.5));
  ASSERT_GE(sound, 0);
  EXPECT_EQ(StartSound(-1, 1, 1), -1);
  // Only one sound is loaded, so `sound + 1` is no handle, and neither are -1 or 999.
  EXPECT_EQ(StartSound(sound + 1, 1, 1), -1);
  EXPECT_EQ(StartSound(999, 1, 1), -1);
  EXPECT_EQ(Mix_Playing(-1), 0);
  EXPECT_EQ(tano_kit::TestLastSoundChannel(), -1);
}

TEST_F(Sounds, HandlesAreFreedWhenTheKitStops) {
  int sound = Load("wave.dat", MakeWave(0.5));
  ASSERT_EQ(StartSound(sound, 1, 1), 0);
  // StopKit frees every handle, so the same number is invalid after Start.
  StopKit();
  Start();
  EXPECT_EQ(StartSound(sound, 1, 1), -1);
}

// The inputs that fuzzing found to hurt, replayed: each is refused, and quickly.
TEST_F(Sounds, FuzzRegressionsAreRefusedQuickly) {
  int replayed = 0;
  // TANO_SOUND_REGRESSIONS_DIR comes from the build. Each file is read as text and loaded under
  // one name, which is overwritten each time.
  for (const auto& entry : std::filesystem::directory_iterator(TANO_SOUND_REGRESSIONS_DIR)) {
    SCOPED_TRACE(entry.path().filename().string());
    const std::string text = ReadText(entry.path());
    const auto started = std::chrono::steady_clock::now();
    const int sound = Load("regression.dat", Bytes(text.begin(), text.end()));
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
    EXPECT_EQ(sound, -1) << ReadText(work_ / "Log.txt");
    ++replayed;
  }
  // Without this check, an empty directory would pass without replaying anything.
  EXPECT_GT(replayed, 0) << "nothing in " << TANO_SOUND_REGRESSIONS_DIR;
}

using SilentStart = KitTest;

TEST_F(SilentStart, NoAudioDeviceStartsSilentAndSoundsStillLoad) {
  // setenv lasts for the rest of the process, which is why the dummy driver is set again before
  // the restart.
  setenv("SDL_AUDIODRIVER", "no-such-audio-driver", 1);
  Start();
  std::string log = ReadText(work_ / "Log.txt");
  EXPECT_NE(log.find("starting silent"), std::string::npos) << log;
  // Audio counts as open even though it is silent, and loading still decodes all three formats.
  // StartSound still returns 0.
  EXPECT_TRUE(tano_kit::TestAudioOpen());
  EXPECT_TRUE(tano_kit::TestAudioSilent());
  WriteBytes(work_ / "wave.dat", MakeWave(0.3));
  WriteBytes(work_ / "ogg.dat", MakeOggVorbis(0.3));
  WriteBytes(work_ / "mp3.dat", MakeMp3(0.3));
  int wave = LoadSoundFile("wave.dat", 3, -1);
  EXPECT_GE(wave, 0);
  EXPECT_GE(LoadSoundFile("ogg.dat", 3, -1), 0);
  EXPECT_GE(LoadSoundFile("mp3.dat", 3, -1), 0);
  EXPECT_EQ(StartSound(wave, 1, 1), 0);
  // A later start with a working driver opens it again.
  StopKit();
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Start();
  // The check passes only if the restarted kit's log holds no "starting silent" line at all, the
  // first start's included.
  EXPECT_EQ(ReadText(work_ / "Log.txt").find("starting silent"), std::string::npos);
}

}  // namespace
}  // namespace kit_test
