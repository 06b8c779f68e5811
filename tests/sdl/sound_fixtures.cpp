/*
 * Builds sound files in memory, all from one sine tone produced by Tone. WAVE and AIFF are written
 * field by field with the little- and big-endian byte helpers. Ogg Vorbis, MP3 and FLAC are
 * produced by their encoder libraries, which write into a Bytes buffer. The tag wrappers take a
 * finished MP3 and add an ID3v2 tag in front, or an APE or Lyrics3 footer after it. Encoder setup
 * failures throw std::runtime_error.
 */
#include "sound_fixtures.h"

#include <FLAC/stream_encoder.h>
#include <lame/lame.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

namespace kit_test {

namespace {

constexpr int kRate = 44100;

// An 880 Hz sine at amplitude 8000 (about a quarter of the int16 range). The sample count is
// truncated, so 0.5 s gives 22050 samples and 2.0 s gives 88200.
std::vector<std::int16_t> Tone(double seconds) {
  std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * kRate));
  for (std::size_t i = 0; i < samples.size(); ++i) {
    samples[i] = static_cast<std::int16_t>(
        8000.0 * std::sin(2.0 * M_PI * 880.0 * static_cast<double>(i) / kRate));
  }
  return samples;
}

void Append(Bytes& out, const void* data, std::size_t size) {
  const auto* p = static_cast<const unsigned char*>(data);
  out.insert(out.end(), p, p + size);
}
// Writes the text without its terminating NUL.
void Text(Bytes& out, const char* text) { Append(out, text, std::strlen(text)); }
// Writes the low byte first and uses only the low 16 bits of `v`, so 0x1234 becomes 34 12.
void Le16(Bytes& out, unsigned v) {
  out.push_back(static_cast<unsigned char>(v));
  out.push_back(static_cast<unsigned char>(v >> 8));
}
// Writes the low half then the high half, giving four bytes in little-endian order. Be32 below
// reverses both levels.
void Le32(Bytes& out, std::uint32_t v) {
  Le16(out, v & 0xffff);
  Le16(out, v >> 16);
}
void Be16(Bytes& out, unsigned v) {
  out.push_back(static_cast<unsigned char>(v >> 8));
  out.push_back(static_cast<unsigned char>(v));
}
void Be32(Bytes& out, std::uint32_t v) {
  Be16(out, v >> 16);
  Be16(out, v & 0xffff);
}

}  // namespace

// Writes the 44-byte canonical header followed by the samples. The RIFF size is the file length
// minus 8, which is 36 header bytes plus the data. For 0.5 s that is 44100 data bytes, a RIFF size
// of 44136 and a 44144-byte file. The sample rate field lands at offset 24, after RIFF, size,
// WAVE, "fmt ", the chunk size, the format and the channel count.
Bytes MakeWave(double seconds) {
  std::vector<std::int16_t> samples = Tone(seconds);
  std::uint32_t data = static_cast<std::uint32_t>(samples.size() * 2);
  Bytes out;
  Text(out, "RIFF");
  Le32(out, 36 + data);
  Text(out, "WAVEfmt ");
  Le32(out, 16);
  Le16(out, 1);  // PCM
  Le16(out, 1);  // mono
  Le32(out, kRate);
  // Byte rate is rate × 2 for mono 16-bit, and the block align of 2 that follows is bytes per
  // sample frame.
  Le32(out, kRate * 2);
  Le16(out, 2);
  Le16(out, 16);
  Text(out, "data");
  Le32(out, data);
  // The cast to uint16 keeps the two's-complement bits, so negative samples are written correctly.
  for (std::int16_t s : samples) Le16(out, static_cast<std::uint16_t>(s));
  return out;
}

Bytes MakeOggVorbis(double seconds) {
  std::vector<std::int16_t> samples = Tone(seconds);
  Bytes out;
  vorbis_info info;
  vorbis_info_init(&info);
  // This asks for mono VBR at quality 0.2. Throwing here leaves `info` uncleared.
  if (vorbis_encode_init_vbr(&info, 1, kRate, 0.2f) != 0) throw std::runtime_error("vorbisenc");
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_block block;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  // The fixed serial number keeps the output the same from run to run.
  ogg_stream_init(&stream, 1234);
  ogg_packet header;
  ogg_packet headerComment;
  ogg_packet headerCode;
  vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &headerComment);
  ogg_stream_packetin(&stream, &headerCode);
  ogg_page page;
  // ogg_stream_flush forces the three header packets out onto their own pages before any audio
  // packet is added.
  while (ogg_stream_flush(&stream, &page) != 0) {
    Append(out, page.header, page.header_len);
    Append(out, page.body, page.body_len);
  }
  // Samples are fed at most 1024 at a time, scaled to [-1, 1) floats. Once every sample is fed,
  // each pass calls vorbis_analysis_wrote(0) to mark the end. The loop runs until a page flagged
  // end-of-stream has been appended.
  std::size_t at = 0;
  bool ended = false;
  while (!ended) {
    std::size_t n = std::min<std::size_t>(1024, samples.size() - at);
    if (n == 0) {
      vorbis_analysis_wrote(&dsp, 0);
    } else {
      float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
      for (std::size_t i = 0; i < n; ++i) buffer[0][i] = samples[at + i] / 32768.0f;
      vorbis_analysis_wrote(&dsp, static_cast<int>(n));
      at += n;
    }
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0) {
          Append(out, page.header, page.header_len);
          Append(out, page.body, page.body_len);
          if (ogg_page_eos(&page) != 0) ended = true;
        }
      }
    }
  }
  // The encoder state is cleared in the reverse order of its setup.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return out;
}

// Encodes mono at a constant 64 kbps and 44.1 kHz. With automatic ID3 tagging off, the output
// starts directly with an audio frame, or with the Xing frame. The same buffer is passed as both
// the left and the right input.
Bytes MakeMp3(double seconds, bool xingHeader) {
  std::vector<std::int16_t> samples = Tone(seconds);
  lame_global_flags* lame = lame_init();
  lame_set_num_channels(lame, 1);
  lame_set_in_samplerate(lame, kRate);
  lame_set_out_samplerate(lame, kRate);
  lame_set_mode(lame, MONO);
  lame_set_brate(lame, 64);
  lame_set_bWriteVbrTag(lame, xingHeader ? 1 : 0);
  lame_set_write_id3tag_automatic(lame, 0);
  if (lame_init_params(lame) < 0) throw std::runtime_error("lame");
  // The buffer leaves room for 1.25 bytes per sample plus 7200, and another 16384 so the flush
  // fits after what was encoded.
  Bytes out(samples.size() * 5 / 4 + 7200 + 16384);
  int written =
      lame_encode_buffer(lame, samples.data(), samples.data(), static_cast<int>(samples.size()),
                         out.data(), static_cast<int>(out.size()));
  if (written < 0) throw std::runtime_error("lame_encode_buffer");
  int flushed =
      lame_encode_flush(lame, out.data() + written, static_cast<int>(out.size()) - written);
  if (flushed < 0) throw std::runtime_error("lame_encode_flush");
  // Trims the buffer to the bytes actually produced.
  out.resize(static_cast<std::size_t>(written + flushed));
  if (xingHeader) {
    // The stream began with a placeholder frame; its contents are known only now.
    if (lame_get_lametag_frame(lame, out.data(), out.size()) == 0)
      throw std::runtime_error("lame tag");
  }
  lame_close(lame);
  return out;
}

// Builds one TIT2 frame: its id, a 4-byte big-endian size (plain, not syncsafe, in v2.3) and two
// flag bytes. The text is 9 bytes, one encoding byte plus "kit test". The tag header records the
// frame's true size of 19 bytes, while `claimedSize` changes only the frame's own size field. With
// a nonzero `claimedSize`, the frame therefore claims to run past both the tag and the file.
Bytes WithId3Tag(const Bytes& mp3, std::uint32_t claimedSize) {
  Bytes frame;
  Text(frame, "TIT2");
  const char title[] = "\x00kit test";  // encoding byte (Latin-1), then the text
  Be32(frame, claimedSize != 0 ? claimedSize : sizeof title - 1);
  Be16(frame, 0);
  Append(frame, title, sizeof title - 1);
  Bytes out;
  Text(out, "ID3");
  out.push_back(3);  // v2.3
  out.push_back(0);
  out.push_back(0);  // no flags
  std::uint32_t size = static_cast<std::uint32_t>(frame.size());
  // The tag size is written syncsafe, 7 bits per byte with the high bit clear and the most
  // significant group first. 19 becomes 00 00 00 13.
  for (int shift = 21; shift >= 0; shift -= 7)
    out.push_back(static_cast<unsigned char>((size >> shift) & 0x7f));
  Append(out, frame.data(), frame.size());
  Append(out, mp3.data(), mp3.size());
  return out;
}

// Appends a 32-byte APE footer whose tag size is the MP3's length plus 1000, so the tag claims
// more bytes than the whole file holds.
Bytes WithApeFooterClaimingTooMuch(const Bytes& mp3) {
  Bytes out = mp3;
  Text(out, "APETAGEX");
  Le32(out, 2000);  // version
  Le32(out, static_cast<std::uint32_t>(mp3.size() + 1000));
  Le32(out, 1);                   // items
  Le32(out, 0);                   // flags: a footer
  out.resize(out.size() + 8, 0);  // reserved
  return out;
}

Bytes WithLyrics3FooterClaimingTooMuch(const Bytes& mp3) {
  Bytes out = mp3;
  char size[7];
  // The 7-byte buffer holds six digits and the NUL. A size above 999999 would be cut to its first
  // six digits. The file ends with these digits and LYRICS200, so a reader working back from the
  // end finds a size that reaches before the file's start.
  std::snprintf(size, sizeof size, "%06u", static_cast<unsigned>(mp3.size() + 1000));
  Text(out, "LYRICSBEGIN");
  Text(out, size);
  Text(out, "LYRICS200");
  return out;
}

namespace {

// libFLAC's write callback appends every encoded block to the Bytes passed as client data. It
// ignores the sample and frame counts and always reports success.
FLAC__StreamEncoderWriteStatus FlacWrite(const FLAC__StreamEncoder*, const FLAC__byte buffer[],
                                         size_t bytes, uint32_t, uint32_t, void* client) {
  Append(*static_cast<Bytes*>(client), buffer, bytes);
  return FLAC__STREAM_ENCODER_WRITE_STATUS_OK;
}

}  // namespace

Bytes MakeFlac(double seconds) {
  std::vector<std::int16_t> samples = Tone(seconds);
  // process_interleaved takes FLAC__int32 samples. For mono, interleaved order is just the samples
  // in order, and the count given is per channel.
  std::vector<FLAC__int32> wide(samples.begin(), samples.end());
  Bytes out;
  FLAC__StreamEncoder* encoder = FLAC__stream_encoder_new();
  FLAC__stream_encoder_set_channels(encoder, 1);
  FLAC__stream_encoder_set_bits_per_sample(encoder, 16);
  FLAC__stream_encoder_set_sample_rate(encoder, kRate);
  // With no seek, tell or metadata callbacks, the encoder writes the stream straight through into
  // `out`.
  if (FLAC__stream_encoder_init_stream(encoder, FlacWrite, nullptr, nullptr, nullptr, &out) !=
      FLAC__STREAM_ENCODER_INIT_STATUS_OK) {
    throw std::runtime_error("flac");
  }
  FLAC__stream_encoder_process_interleaved(encoder, wide.data(),
                                           static_cast<uint32_t>(wide.size()));
  // finish encodes whatever is still buffered and passes it through FlacWrite before the encoder
  // is deleted.
  FLAC__stream_encoder_finish(encoder);
  FLAC__stream_encoder_delete(encoder);
  return out;
}

Bytes MakeAiff(double seconds) {
  std::vector<std::int16_t> samples = Tone(seconds);
  std::uint32_t data = static_cast<std::uint32_t>(samples.size() * 2);
  Bytes out;
  Text(out, "FORM");
  // FORM's size is 4 for "AIFF", 26 for COMM (an 8-byte chunk header plus 18), 16 for SSND's
  // header with its offset and block-size words, and then the data.
  Be32(out, 4 + 26 + 16 + data);
  Text(out, "AIFFCOMM");
  Be32(out, 18);
  Be16(out, 1);
  Be32(out, static_cast<std::uint32_t>(samples.size()));
  Be16(out, 16);
  const unsigned char rate[10] = {0x40, 0x0e, 0xac, 0x44, 0,
                                  0,    0,    0,    0,    0};  // 44100 as 80-bit float
  Append(out, rate, sizeof rate);
  Text(out, "SSND");
  Be32(out, 8 + data);
  Be32(out, 0);
  Be32(out, 0);
  // AIFF samples are big-endian, unlike MakeWave's.
  for (std::int16_t s : samples) Be16(out, static_cast<std::uint16_t>(s));
  return out;
}

}  // namespace kit_test
