#include "platform/sdl/sound_format.h"

#include <cstring>

#include "platform/sdl/pictures/byte_order.h"

namespace tano_kit {

namespace {

bool StartsWith(const unsigned char* bytes, std::size_t size, std::size_t at, const char* text) {
  std::size_t length = std::strlen(text);
  return size >= at + length && std::memcmp(bytes + at, text, length) == 0;
}

struct WaveChunk {
  std::size_t data;    // where its data starts
  std::size_t length;  // as it says, which may run past the bytes
};

// The first chunk of a WAVE with the given id; none when the chunks before it run past the bytes.
std::optional<WaveChunk> FindWaveChunk(const unsigned char* bytes, std::size_t size,
                                       const char* id) {
  std::size_t at = 12;  // past "RIFF", its size and "WAVE"
  while (size >= at && size - at >= 8) {
    const std::size_t length = ReadLe32(bytes + at + 4);
    if (StartsWith(bytes, size, at, id)) return WaveChunk{at + 8, length};
    if (length > size - at - 8) return std::nullopt;
    at += 8 + length + (length & 1);  // chunks are padded to an even length
    if (at > size) return std::nullopt;
  }
  return std::nullopt;
}

// The format chunk holds the format tag, the channel count and then the rate.
std::optional<std::uint32_t> WaveSampleRate(const unsigned char* bytes, std::size_t size) {
  const std::optional<WaveChunk> format = FindWaveChunk(bytes, size, "fmt ");
  if (!format || format->length < 8 || size - format->data < 8) return std::nullopt;
  return ReadLe32(bytes + format->data + 4);
}

// "RIFF", the RIFF size, "WAVE".
bool IsWave(const unsigned char* bytes, std::size_t size) {
  return StartsWith(bytes, size, 0, "RIFF") && StartsWith(bytes, size, 8, "WAVE");
}

constexpr std::size_t kNone = static_cast<std::size_t>(-1);

// Where the Vorbis identification header ("\x01vorbis") starts, as the first packet of the first
// Ogg page (capture pattern "OggS", beginning of stream); kNone when it is not there.
std::size_t VorbisHeaderAt(const unsigned char* bytes, std::size_t size) {
  if (!StartsWith(bytes, size, 0, "OggS") || size < 27) return kNone;
  if ((bytes[5] & 0x02) == 0) return kNone;
  std::size_t packet = 27 + static_cast<std::size_t>(bytes[26]);
  return StartsWith(bytes, size, packet, "\x01vorbis") ? packet : kNone;
}

// After the packet type and "vorbis": the version (4 bytes), the channel count (1), the rate.
std::optional<std::uint32_t> VorbisSampleRate(const unsigned char* bytes, std::size_t size) {
  const std::size_t header = VorbisHeaderAt(bytes, size);
  if (header == kNone || size - header < 16) return std::nullopt;
  return ReadLe32(bytes + header + 12);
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

// Where the first MP3 frame starts: at the start, or right after an ID3v2 tag; kNone when
// there is none there.
std::size_t FirstMp3Frame(const unsigned char* bytes, std::size_t size) {
  if (!StartsWith(bytes, size, 0, "ID3")) return IsMp3Frame(bytes, size, 0) ? 0 : kNone;
  if (size < 10 || bytes[3] == 0xff || bytes[4] == 0xff) return kNone;
  std::size_t tag = 0;
  for (int i = 6; i < 10; ++i) {
    if ((bytes[i] & 0x80) != 0) return kNone;  // sizes are "synchsafe": 7 bits a byte
    tag = (tag << 7) | bytes[i];
  }
  tag += 10;
  if ((bytes[5] & 0x10) != 0) tag += 10;  // footer
  return IsMp3Frame(bytes, size, tag) ? tag : kNone;
}

}  // namespace

SoundFormat SniffSoundFormat(const unsigned char* bytes, std::size_t size) {
  if (bytes == nullptr) return SoundFormat::kUnknown;
  if (IsWave(bytes, size)) return SoundFormat::kWave;
  if (VorbisHeaderAt(bytes, size) != kNone) return SoundFormat::kOggVorbis;
  if (FirstMp3Frame(bytes, size) != kNone) return SoundFormat::kMp3;
  return SoundFormat::kUnknown;
}

std::optional<std::uint32_t> DeclaredSampleRate(const unsigned char* bytes, std::size_t size,
                                                SoundFormat format) {
  switch (format) {
    case SoundFormat::kWave:
      return WaveSampleRate(bytes, size);
    case SoundFormat::kOggVorbis:
      return VorbisSampleRate(bytes, size);
    case SoundFormat::kMp3:
    case SoundFormat::kUnknown:
      break;
  }
  return std::nullopt;
}

bool WaveDataCutOff(const unsigned char* bytes, std::size_t size) {
  const std::optional<WaveChunk> data = FindWaveChunk(bytes, size, "data");
  return data && data->length > size - data->data;
}

std::vector<unsigned char> Mp3ForMixer(const unsigned char* bytes, std::size_t size) {
  constexpr std::size_t kId3v1Size = 128;  // "TAG", then the fields, 125 bytes
  const std::size_t first = FirstMp3Frame(bytes, size);
  std::vector<unsigned char> mp3;
  if (first == kNone) return mp3;
  mp3.reserve(size - first + 2 * kId3v1Size);
  mp3.assign(bytes + first, bytes + size);
  for (int tag = 0; tag < 2; ++tag) {
    const std::size_t at = mp3.size();
    mp3.resize(at + kId3v1Size, 0);
    std::memcpy(mp3.data() + at, "TAG", 3);
  }
  return mp3;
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
