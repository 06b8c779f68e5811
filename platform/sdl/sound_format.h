// Recognises a sound file by its content, before any decoder sees it: WAVE, Ogg Vorbis or MP3.
// Anything else (FLAC, AIFF, Ogg Opus, MIDI, modules, garbage...) is refused, so that the
// mixer's other decoders are out of reach of a replaced data file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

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

// Whether a WAVE's data chunk claims more than the bytes hold. The kit refuses such a WAVE, as
// SDL does with its strict truncation rule, but SDL first allocates what the chunk claims.
bool WaveDataCutOff(const unsigned char* bytes, std::size_t size);

// An MP3 as the mixer gets it: from its first frame, past any ID3v2 tag, and followed by two
// empty ID3v1 tags, so that SDL2_mixer 2.6's tag readers find no tag of the file's own at either
// end. Its ID3v2 reader reads, and its APE reader writes, past their buffers on tags that claim
// too much; the kit needs no tags. The mixer takes the last empty tag away and looks before it
// for the other kinds of end tag, finding only the first one's zeros; its decoder, mpg123, skips
// that first one without a word and takes it as the stream's ID3v1, so the stream is as long as
// a Xing header says. Zero bytes alone had it print notes of a bad frame header and a wrong
// length.
std::vector<unsigned char> Mp3ForMixer(const unsigned char* bytes, std::size_t size);

const char* SoundFormatName(SoundFormat format);

}  // namespace tano_kit
