/*
 * Installs a music hook that stamps when each mix begins, and a post-mix hook that reports whether
 * each mixed buffer held any non-zero byte. Both hooks run on the mixer's thread and share state
 * with the waiting thread under one mutex and condition variable. AwaitSilence arms the probe, and
 * the next all-zero buffer starts listening. AwaitSound then waits for the first non-zero buffer
 * and counts the silent buffers stamped after a given moment.
 */
#include "post_mix_probe.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr std::chrono::seconds kPatience{1};

int FrameBytes() {
  int frequency = 0;
  Uint16 format = 0;
  int channels = 0;
  Mix_QuerySpec(&frequency, &format, &channels);
  // Gives the bytes of one sample frame: 16-bit stereo gives 16 / 8 * 2 = 4.
  return SDL_AUDIO_BITSIZE(format) / 8 * channels;
}

}  // namespace

CPostMixProbe::CPostMixProbe() {
  Mix_HookMusic(&CPostMixProbe::MixBegins, this);
  Mix_SetPostMix(&CPostMixProbe::Hook, this);
}

CPostMixProbe::~CPostMixProbe() {
  Mix_SetPostMix(nullptr, nullptr);
  Mix_HookMusic(nullptr, nullptr);
}

// Leaves the buffer as the mixer cleared it: no music.
void CPostMixProbe::MixBegins(void* probe, Uint8*, int) {
  auto* self = static_cast<CPostMixProbe*>(probe);
  std::lock_guard<std::mutex> lock(self->mutex_);
  // The old stamp moves across before the new one is taken, so at post-mix time lastMixBegan_
  // holds when the previous buffer's mix began.
  self->lastMixBegan_ = self->mixBegan_;
  self->mixBegan_ = Clock::now();
}

void CPostMixProbe::Hook(void* probe, Uint8* stream, int length) {
  const bool sound = std::any_of(stream, stream + length, [](Uint8 byte) { return byte != 0; });
  static_cast<CPostMixProbe*>(probe)->Mixed(sound, length);
}

void CPostMixProbe::Mixed(bool sound, int length) {
  const Clock::time_point now = Clock::now();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    bufferBytes_ = length;
    if (listening_ && !heard_) {
      if (sound) {
        heard_ = true;
        heardAt_ = now;
        heardGap_ = now - lastMixBegan_;
      } else if (silent_ < kMaxSilent) {
        // Silent buffers beyond kMaxSilent stamps are not recorded, so at most 64 can be counted.
        silentAt_[silent_++] = now;
      }
    }
    // This runs after the listening check, so the silent buffer that starts listening is not
    // itself stamped; recording begins with the next buffer.
    if (!sound && wantSilence_) {
      wantSilence_ = false;
      listening_ = true;
      silent_ = 0;
    }
  }
  // Waiters are notified after every buffer, sound or not, once the lock is released.
  mixed_.notify_all();
}

void CPostMixProbe::AwaitSilence() {
  std::unique_lock<std::mutex> lock(mutex_);
  wantSilence_ = true;
  listening_ = false;
  heard_ = false;
  // With a predicate, wait_for returns false only when the second ran out with listening_ still
  // false.
  if (!mixed_.wait_for(lock, kPatience, [this] { return listening_; })) {
    throw std::runtime_error("the mixer's output did not fall silent");
  }
}

CPostMixProbe::Heard CPostMixProbe::AwaitSound(Clock::time_point since) {
  std::unique_lock<std::mutex> lock(mutex_);
  if (!mixed_.wait_for(lock, kPatience, [this] { return heard_; })) {
    throw std::runtime_error("the started sound never reached the mixer's output");
  }
  const int after = static_cast<int>(std::count_if(
      silentAt_, silentAt_ + silent_, [since](Clock::time_point t) { return t > since; }));
  return {heardAt_, after, heardGap_};
}

int CPostMixProbe::BufferFrames() {
  std::lock_guard<std::mutex> lock(mutex_);
  const int frameBytes = FrameBytes();
  // A spec of zero bytes a frame, such as the zeros these variables start from, yields 0 instead
  // of dividing by zero.
  return frameBytes > 0 ? bufferBytes_ / frameBytes : 0;
}

double CPostMixProbe::BufferSeconds() {
  int frequency = 0;
  Mix_QuerySpec(&frequency, nullptr, nullptr);
  return frequency > 0 ? static_cast<double>(BufferFrames()) / frequency : 0.0;
}
