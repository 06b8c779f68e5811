// Recognises a sound file by its content, before any decoder sees it: WAVE, Ogg Vorbis or MP3.
// Anything else (FLAC, AIFF, Ogg Opus, MIDI, modules, garbage...) is refused, so that the
// mixer's other decoders are out of reach of a replaced data file.
#pragma once

#include <cstddef>

namespace tano_kit {

enum class SoundFormat { kUnknown, kWave, kOggVorbis, kMp3 };

SoundFormat SniffSoundFormat(const unsigned char* bytes, std::size_t size);
const char* SoundFormatName(SoundFormat format);

}  // namespace tano_kit
