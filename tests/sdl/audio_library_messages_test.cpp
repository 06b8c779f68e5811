// What alsa-lib prints by itself goes to the kit's log, each line once, and not to stderr.
#include <alsa/asoundlib.h>

#include <string>

#include "kit_test_support.h"

namespace kit_test {
namespace {

using AudioLibraryMessages = KitTest;

std::size_t CountOf(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

// The question that fails on a machine without a sound card, asked of a device that is nowhere.
TEST_F(AudioLibraryMessages, GoToTheLogOnceAndNotToStderr) {
  Start();
  testing::internal::CaptureStderr();
  for (int round = 0; round < 2; ++round) {
    snd_pcm_t* pcm = nullptr;
    EXPECT_LT(snd_pcm_open(&pcm, "tano-no-such-device", SND_PCM_STREAM_PLAYBACK, 0), 0);
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  const std::string log = ReadText(work_ / "Log.txt");
  EXPECT_EQ(CountOf(log, "Audio: ALSA lib pcm.c:"), 1u) << log;
  EXPECT_NE(log.find("Unknown PCM tano-no-such-device"), std::string::npos) << log;
}

}  // namespace
}  // namespace kit_test
