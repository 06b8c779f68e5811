/*
 * Opens SDL2_mixer's device, falling back to SDL's silent dummy driver, and loads sound files into
 * chunks after checking their format, declared sample rate and WAVE data length by content. Each
 * loaded sound reserves its own block of mixer channels, placed right after the previous sound's
 * block. Start rotates through that block, so a sound can overlap itself up to its buffer count.
 * OpenAudio must come before Load, and CloseAudio frees all chunks, so sound indices from before
 * it no longer hold.
 */
#include "platform/sdl/sounds.h"

#include <SDL.h>

#include <climits>
#include <cstring>

#include "platform/sdl/audio_library_messages.h"
#include "platform/sdl/file_bytes.h"

namespace tano_kit {

namespace {

constexpr int kFrequency = 44100;
constexpr int kChannelsOut = 2;
constexpr int kBufferFrames = 512;
// The most channels one sound may reserve.
constexpr int kMaxBuffers = 64;

}  // namespace

Mix_Chunk* DecodeSound(const unsigned char* bytes, std::size_t size, SoundFormat format) {
  // Checked before decoding, because the mixer stretches a low rate up to 44.1 kHz and would
  // allocate the grown size; MP3 gives no rate, so it skips this check.
  const std::optional<std::uint32_t> rate = DeclaredSampleRate(bytes, size, format);
  if (rate.has_value() && *rate < kMinSampleRate) {
    Mix_SetError("%u Hz is below the %u Hz the kit takes", *rate, kMinSampleRate);
    return nullptr;
  }
  if (format == SoundFormat::kWave && WaveDataCutOff(bytes, size)) {
    Mix_SetError("the WAVE's data chunk runs past the end of the file");
    return nullptr;
  }
  // Holds the rewritten MP3 until the end of the call, since bytes points into it while the mixer
  // decodes.
  std::vector<unsigned char> mp3;
  if (format == SoundFormat::kMp3) {
    mp3 = Mp3ForMixer(bytes, size);
    bytes = mp3.data();
    size = mp3.size();
  }
  // SDL_RWFromConstMem takes an int size.
  if (size > INT_MAX) {
    Mix_SetError("the file is larger than the 2 GiB that SDL reads");
    return nullptr;
  }
  SDL_RWops* source = SDL_RWFromConstMem(bytes, static_cast<int>(size));
  // The source is closed here, not by the mixer: some of its failure paths forget to.
  Mix_Chunk* chunk = source != nullptr ? Mix_LoadWAV_RW(source, 0) : nullptr;
  if (source != nullptr) SDL_RWclose(source);
  return chunk;
}

// On a device failure it shuts the audio subsystem again, so OpenAudio can retry with another
// driver.
bool CSounds::TryOpen() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log_.Line("Audio: no driver: %s", SDL_GetError());
    return false;
  }
  if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kChannelsOut, kBufferFrames) != 0) {
    log_.Line("Audio: driver %s, no device: %s", SDL_GetCurrentAudioDriver(), Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  return true;
}

void CSounds::OpenAudio() {
  // Closing first lets OpenAudio be called again; any sounds already loaded are dropped.
  CloseAudio();
  // A WAVE file whose data runs short is refused rather than played in part.
  SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
  RouteAudioLibraryMessages(log_);
  // Mix_Init reports the decoders it managed to load; missing ones are only logged here.
  int decoders = Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
  log_.Line("Audio: decoders%s%s",
            (decoders & MIX_INIT_OGG) != 0 ? " Ogg Vorbis" : " (no Ogg Vorbis)",
            (decoders & MIX_INIT_MP3) != 0 ? " MP3" : " (no MP3)");
  bool opened = TryOpen();
  if (!opened) {
    log_.Line("Audio: starting silent on the dummy driver");
    // The override priority beats an SDL_AUDIODRIVER environment setting. The hint is reset
    // afterwards, so a later OpenAudio tries the real drivers again.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    opened = TryOpen();
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  }
  if (!opened) {
    log_.Line("Audio: none at all; sounds will not load");
    // Undoes Mix_Init here, because CloseAudio skips its cleanup while open_ is false.
    Mix_Quit();
    return;
  }
  open_ = true;
  const char* driver = SDL_GetCurrentAudioDriver();
  // A driver with no name is counted as silent too.
  silent_ = driver == nullptr || std::strcmp(driver, "dummy") == 0;
  int frequency = 0;
  Uint16 format = 0;
  int channels = 0;
  Mix_QuerySpec(&frequency, &format, &channels);
  log_.Line("Audio: driver %s%s, %d Hz, %d bits, %d channels, %d frames a buffer",
            driver != nullptr ? driver : "?", silent_ ? " (silent)" : "", frequency,
            SDL_AUDIO_BITSIZE(format), channels, kBufferFrames);
  channelsUsed_ = 0;
}

void CSounds::CloseAudio() {
  if (open_) {
    // All channels are halted before their chunks are freed.
    Mix_HaltChannel(-1);
    for (Sound& sound : sounds_) Mix_FreeChunk(sound.chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  // Cleared even when audio was never open, so the index count always restarts at zero.
  sounds_.clear();
  channelsUsed_ = 0;
  lastChannel_ = -1;
  open_ = false;
  silent_ = false;
}

int CSounds::Load(const char* fileName, int buffers) {
  const char* name = fileName != nullptr ? fileName : "(null)";
  if (!open_) {
    log_.Line("Sound %s: refused, no audio", name);
    return -1;
  }
  if (buffers < 1 || buffers > kMaxBuffers) {
    log_.Line("Sound %s: refused, %d buffers (1 to %d)", name, buffers, kMaxBuffers);
    return -1;
  }
  std::vector<unsigned char> bytes;
  std::string error;
  if (!ReadWholeFile(fileName, &bytes, &error)) {
    log_.Line("Sound %s: refused, %s", name, error.c_str());
    return -1;
  }
  SoundFormat format = SniffSoundFormat(bytes.data(), bytes.size());
  if (format == SoundFormat::kUnknown) {
    log_.Line("Sound %s: refused, not WAVE, Ogg Vorbis or MP3", name);
    return -1;
  }
  Mix_Chunk* chunk = DecodeSound(bytes.data(), bytes.size(), format);
  if (chunk == nullptr) {
    log_.Line("Sound %s: refused, %s does not decode: %s", name, SoundFormatName(format),
              Mix_GetError());
    return -1;
  }
  // A file can decode to a chunk with no samples at all.
  if (chunk->alen == 0) {
    log_.Line("Sound %s: refused, %s without samples", name, SoundFormatName(format));
    Mix_FreeChunk(chunk);
    return -1;
  }
  int first = channelsUsed_;
  int needed = first + buffers;
  // Mix_AllocateChannels(-1) only asks for the count, so the mixer is grown only when it is short.
  // Example: sounds of 4 and 3 buffers hold channels 0 to 3 and 4 to 6, so a third sound of 2
  // buffers needs 9 channels and gets 7 and 8.
  if (Mix_AllocateChannels(-1) < needed && Mix_AllocateChannels(needed) < needed) {
    log_.Line("Sound %s: refused, cannot have %d mixer channels", name, needed);
    Mix_FreeChunk(chunk);
    return -1;
  }
  Mix_ReserveChannels(needed);  // no channel of ours is handed out to anybody else
  channelsUsed_ = needed;
  sounds_.push_back({chunk, first, buffers, 0});
  // These defaults stand if the query fills nothing in.
  int frequency = kFrequency;
  Uint16 outFormat = AUDIO_S16SYS;
  int outChannels = kChannelsOut;
  Mix_QuerySpec(&frequency, &outFormat, &outChannels);
  // Example: 16-bit stereo gives 4 bytes a frame, so 176400 bytes at 44100 Hz last 1 s.
  int frameBytes = (SDL_AUDIO_BITSIZE(outFormat) / 8) * outChannels;
  double seconds = frameBytes > 0 && frequency > 0
                       ? static_cast<double>(chunk->alen) / frameBytes / frequency
                       : 0.0;
  log_.Line("Sound %s: %s, %.3f s, channels %d to %d", name, SoundFormatName(format), seconds,
            first, needed - 1);
  // The index that Start takes.
  return static_cast<int>(sounds_.size()) - 1;
}

int CSounds::Start(int sound) {
  if (!open_ || sound < 0 || sound >= static_cast<int>(sounds_.size())) return -1;
  Sound& s = sounds_[sound];
  // Round robin: a sound of 3 buffers from channel 4 plays on 4, 5, 6, then 4 again.
  int channel = s.firstChannel + s.next;
  s.next = (s.next + 1) % s.channels;
  if (Mix_Playing(channel) != 0) Mix_HaltChannel(channel);
  lastChannel_ = channel;
  // Returns 0 on success rather than the channel. LastChannel names the channel even when playing
  // fails.
  return Mix_PlayChannel(channel, s.chunk, 0) == channel ? 0 : -1;
}

}  // namespace tano_kit
