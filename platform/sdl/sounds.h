// Sounds on SDL2_mixer: each file decoded whole into a chunk; each sound owns as many mixer
// channels as its buffer count, which StartSound takes in turn.
#pragma once

#include <SDL_mixer.h>

#include <string>
#include <vector>

#include "platform/sdl/kit_log.h"
#include "platform/sdl/sound_format.h"

namespace tano_kit {

// The bytes of a sound file, of a format they were sniffed as, decoded by the mixer into a
// chunk in the audio's format; null when they do not decode (Mix_GetError says why).
Mix_Chunk* DecodeSound(const unsigned char* bytes, std::size_t size, SoundFormat format);

class CSounds {
 public:
  explicit CSounds(CKitLog& log) : log_(log) {}
  CSounds(const CSounds&) = delete;
  CSounds& operator=(const CSounds&) = delete;
  ~CSounds() { CloseAudio(); }

  // 44.1 kHz, 16 bits, stereo, 512 frames a buffer. When no device opens, logs it and opens
  // SDL's "dummy" driver instead (silent), so that sounds still load and decode. Never fails
  // the start.
  void OpenAudio();
  // Halts and frees every sound, closes the mixer and the audio subsystem.
  void CloseAudio();

  // Reads the whole file, checks its format by content, decodes it. buffers: 1 to 64.
  int Load(const char* fileName, int buffers);
  // Takes the sound's next channel, halts it if it plays, plays the chunk once from its start.
  int Start(int sound);

  bool AudioOpen() const { return open_; }
  bool Silent() const { return silent_; }
  int LastChannel() const { return lastChannel_; }
  int SoundCount() const { return static_cast<int>(sounds_.size()); }

 private:
  bool TryOpen();

  struct Sound {
    Mix_Chunk* chunk;
    int firstChannel;
    int channels;
    int next;
  };

  CKitLog& log_;
  std::vector<Sound> sounds_;
  int channelsUsed_ = 0;
  int lastChannel_ = -1;
  bool open_ = false;
  bool silent_ = false;
};

}  // namespace tano_kit
