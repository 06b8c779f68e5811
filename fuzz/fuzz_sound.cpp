// Any bytes, as the kit's sound loader gets them from a data file: its own check of the format,
// then SDL2_mixer's decoders, with the audio opened the kit's way on SDL's silent driver.
#include <SDL_mixer.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/sdl/kit_log.h"
#include "platform/sdl/sound_format.h"
#include "platform/sdl/sounds.h"

namespace {

volatile std::uint32_t sampleSum;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  static tano_kit::CKitLog log;
  static tano_kit::CSounds sounds(log);
  sounds.OpenAudio();
  if (!sounds.AudioOpen()) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const tano_kit::SoundFormat format = tano_kit::SniffSoundFormat(data, size);
  if (format == tano_kit::SoundFormat::kUnknown) return 0;
  Mix_Chunk* chunk = tano_kit::DecodeSound(data, size, format);
  if (chunk == nullptr) return 0;
  std::uint32_t sum = 0;
  for (Uint32 i = 0; i < chunk->alen; ++i) sum += chunk->abuf[i];
  sampleSum = sum;
  Mix_FreeChunk(chunk);
  return 0;
}
