// Recognises a sound file by its content, before any decoder sees it: WAVE, Ogg Vorbis or MP3.
// Anything else (FLAC, AIFF, Ogg Opus, MIDI, modules, garbage...) is refused, so that the
// mixer's other decoders are out of reach of a replaced data file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace tano_kit {

enum class SoundFormat { kUnknown, kWave, kOggVorbis, kMp3 };

SoundFormat SniffSoundFormat(const unsigned char* bytes, std::size_t size);

// The lowest sample rate the kit decodes. The mixer stretches a sound to its own 44.1 kHz, so a
// file at a rate far below that grows by the ratio: 4.4 KB of WAVE at 1 Hz took 11 s and became
// 389 MB.
inline constexpr std::uint32_t kMinSampleRate = 4000;

// The sample rate that a WAVE's format chunk or an Ogg Vorbis identification header gives;
// none for MP3 (its frames take theirs from a table, 8 to 48 kHz) or when the bytes hold none.
std::optional<std::uint32_t> DeclaredSampleRate(const unsigned char* bytes, std::size_t size,
                                                SoundFormat format);

// Where the bytes that the mixer decodes start, in bytes of the given format: an MP3 from its
// first frame, past any ID3v2 tag (SDL2_mixer 2.6 reads past its buffer on a tag frame that
// claims more than 1 KiB), the other formats from their start.
std::size_t MixerDataStart(const unsigned char* bytes, std::size_t size, SoundFormat format);
const char* SoundFormatName(SoundFormat format);

}  // namespace tano_kit
