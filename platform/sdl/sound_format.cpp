#include "platform/sdl/sound_format.h"

#include <cstring>

namespace tano_kit {

namespace {

bool StartsWith(const unsigned char* bytes, std::size_t size, std::size_t at, const char* text) {
  std::size_t length = std::strlen(text);
  return size >= at + length && std::memcmp(bytes + at, text, length) == 0;
}

// "RIFF", the RIFF size, "WAVE".
bool IsWave(const unsigned char* bytes, std::size_t size) {
  return StartsWith(bytes, size, 0, "RIFF") && StartsWith(bytes, size, 8, "WAVE");
}

// The first Ogg page (capture pattern "OggS", beginning of stream) whose first packet is a
// Vorbis identification header ("\x01vorbis").
bool IsOggVorbis(const unsigned char* bytes, std::size_t size) {
  if (!StartsWith(bytes, size, 0, "OggS") || size < 27) return false;
  if ((bytes[5] & 0x02) == 0) return false;
  std::size_t packet = 27 + static_cast<std::size_t>(bytes[26]);
  return StartsWith(bytes, size, packet, "\x01vorbis");
}

// An MPEG-1, 2 or 2.5 Layer III frame header at `at`.
bool IsMp3Frame(const unsigned char* bytes, std::size_t size, std::size_t at) {
  if (size < at + 4) return false;
  const unsigned char* h = bytes + at;
  if (h[0] != 0xff || (h[1] & 0xe0) != 0xe0) return false;
  if (((h[1] >> 3) & 0x03) == 0x01) return false;  // reserved version
  if (((h[1] >> 1) & 0x03) != 0x01) return false;  // not Layer III
  if ((h[2] >> 4) == 0x0f) return false;           // bad bitrate
  if (((h[2] >> 2) & 0x03) == 0x03) return false;  // reserved sample rate
  return true;
}

constexpr std::size_t kNoFrame = static_cast<std::size_t>(-1);

// Where the first MP3 frame starts: at the start, or right after an ID3v2 tag; kNoFrame when
// there is none there.
std::size_t FirstMp3Frame(const unsigned char* bytes, std::size_t size) {
  if (!StartsWith(bytes, size, 0, "ID3")) return IsMp3Frame(bytes, size, 0) ? 0 : kNoFrame;
  if (size < 10 || bytes[3] == 0xff || bytes[4] == 0xff) return kNoFrame;
  std::size_t tag = 0;
  for (int i = 6; i < 10; ++i) {
    if ((bytes[i] & 0x80) != 0) return kNoFrame;  // sizes are "synchsafe": 7 bits a byte
    tag = (tag << 7) | bytes[i];
  }
  tag += 10;
  if ((bytes[5] & 0x10) != 0) tag += 10;  // footer
  return IsMp3Frame(bytes, size, tag) ? tag : kNoFrame;
}

}  // namespace

SoundFormat SniffSoundFormat(const unsigned char* bytes, std::size_t size) {
  if (bytes == nullptr) return SoundFormat::kUnknown;
  if (IsWave(bytes, size)) return SoundFormat::kWave;
  if (IsOggVorbis(bytes, size)) return SoundFormat::kOggVorbis;
  if (FirstMp3Frame(bytes, size) != kNoFrame) return SoundFormat::kMp3;
  return SoundFormat::kUnknown;
}

std::size_t MixerDataStart(const unsigned char* bytes, std::size_t size, SoundFormat format) {
  return format == SoundFormat::kMp3 ? FirstMp3Frame(bytes, size) : 0;
}

const char* SoundFormatName(SoundFormat format) {
  switch (format) {
    case SoundFormat::kWave:
      return "WAVE";
    case SoundFormat::kOggVorbis:
      return "Ogg Vorbis";
    case SoundFormat::kMp3:
      return "MP3";
    case SoundFormat::kUnknown:
      break;
  }
  return "unknown";
}

}  // namespace tano_kit
