// Watches the mixer's output from its post-mix hook, which sees every buffer once it is mixed:
// when a started sound's samples first appear there, whether a buffer mixed after the start
// went without them, and how long a buffer is. The music hook, which the mixer calls first in
// every buffer, tells when each mix began.
#pragma once

#include <SDL_mixer.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

class CPostMixProbe {
 public:
  using Clock = std::chrono::steady_clock;

  struct Heard {
    Clock::time_point at;    // when the hook saw the first buffer with a non-zero sample
    int silentBuffersAfter;  // buffers mixed without it after the given moment
    // Since the mix of the buffer before it began: the mixer's pace at that time. A start that
    // came after that mix began, even while it ran, had this buffer as its first chance.
    Clock::duration gap;
  };

  CPostMixProbe();   // installs the hooks; the mixer must be open, no music playing
  ~CPostMixProbe();  // removes them
  CPostMixProbe(const CPostMixProbe&) = delete;
  CPostMixProbe& operator=(const CPostMixProbe&) = delete;

  // Waits until a buffer mixed after the call is all zeros; from then on the probe listens.
  virtual void AwaitSilence();
  // Waits for the first buffer with a non-zero sample since AwaitSilence; counts the silent
  // buffers mixed after `since`. Throws after a second without one.
  virtual Heard AwaitSound(Clock::time_point since);
  virtual int BufferFrames();  // of the latest buffer
  virtual double BufferSeconds();

 private:
  static void Hook(void* probe, Uint8* stream, int length);
  static void MixBegins(void* probe, Uint8* stream, int length);
  void Mixed(bool sound, int length);

  static constexpr int kMaxSilent = 64;

  std::mutex mutex_;
  std::condition_variable mixed_;
  bool wantSilence_ = false;
  bool listening_ = false;
  bool heard_ = false;
  Clock::time_point heardAt_;
  Clock::time_point mixBegan_;      // of the buffer being mixed
  Clock::time_point lastMixBegan_;  // of the buffer mixed before it
  Clock::duration heardGap_{};
  Clock::time_point silentAt_[kMaxSilent];  // the silent buffers mixed while listening
  int silent_ = 0;
  int bufferBytes_ = 0;
};
