// Recognises a sound file by its content, before any decoder sees it: WAVE, Ogg Vorbis or MP3.
// Anything else (FLAC, AIFF, Ogg Opus, MIDI, modules, garbage...) is refused, so that the
// mixer's other decoders are out of reach of a replaced data file.
#pragma once

#include <cstddef>

namespace tano_kit {

enum class SoundFormat { kUnknown, kWave, kOggVorbis, kMp3 };

SoundFormat SniffSoundFormat(const unsigned char* bytes, std::size_t size);

// Where the bytes that the mixer decodes start, in bytes of the given format: an MP3 from its
// first frame, past any ID3v2 tag (SDL2_mixer 2.6 reads past its buffer on a tag frame that
// claims more than 1 KiB), the other formats from their start.
std::size_t MixerDataStart(const unsigned char* bytes, std::size_t size, SoundFormat format);
const char* SoundFormatName(SoundFormat format);

}  // namespace tano_kit
