// The names under which the measurements report, for the summary to pair them.
#pragma once

#include <string>

namespace bench_names {

// The frames and the runs for memory go on each of SDL's two drivers without a display: "offscreen"
// renders with OpenGL where EGL is there (Mesa's llvmpipe without a GPU), "dummy" with SDL's
// software renderer.
constexpr const char* kFrameDrivers[] = {"offscreen", "dummy"};
constexpr const char* kGame = "game";
constexpr const char* kBare = "bare";
inline std::string FrameName(const std::string& driver) { return "frame/" + driver; }
inline std::string MemoryName(const std::string& side, const std::string& driver) {
  return "peak_memory/" + side + "/" + driver;
}
constexpr const char* kLoad = "load";
constexpr const char* kSoundStart = "sound_start/game";

// Counters.
constexpr const char* kDraws = "draws";
constexpr const char* kWorstSeconds = "worst_s";
// The worst of each start's wait over the gap between the mixer's buffer that carried the sound
// and the one before it.
constexpr const char* kWorstBuffers = "worst_buffers";
constexpr const char* kBufferSeconds = "buffer_s";
constexpr const char* kBufferFrames = "buffer_frames";
constexpr const char* kWidestGapSeconds = "gap_s";    // before a buffer that carried the sound
constexpr const char* kLateBuffers = "late_buffers";  // mixed after StartSound without the sound
constexpr const char* kPeakKiB = "peak_KiB";
constexpr const char* kFrames = "frames";

}  // namespace bench_names
