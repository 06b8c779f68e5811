// Sound files made in memory for the kit's suites: a short sine tone, mono 44.1 kHz, encoded as
// WAVE (by hand), Ogg Vorbis (libvorbisenc), MP3 (LAME), FLAC (libFLAC) and AIFF (by hand).
#pragma once

#include <cstdint>
#include <vector>

namespace kit_test {

using Bytes = std::vector<unsigned char>;

Bytes MakeWave(double seconds);
Bytes MakeOggVorbis(double seconds);
// With `xingHeader`, its first frame is LAME's Xing/Info frame, which gives the stream's length.
Bytes MakeMp3(double seconds, bool xingHeader = false);
// An ID3v2.3 tag with a title in front; its title frame claims `claimedSize` bytes, or its own
// size when 0.
Bytes WithId3Tag(const Bytes& mp3, std::uint32_t claimedSize = 0);
// A tag at the end that claims more bytes than the file holds: an APE footer, or a Lyrics3 v2
// footer (its size in six digits, then "LYRICS200").
Bytes WithApeFooterClaimingTooMuch(const Bytes& mp3);
Bytes WithLyrics3FooterClaimingTooMuch(const Bytes& mp3);
Bytes MakeFlac(double seconds);
Bytes MakeAiff(double seconds);

}  // namespace kit_test
