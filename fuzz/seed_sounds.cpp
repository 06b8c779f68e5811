// Writes the kit tests' sound fixtures into FOLDER as the sound fuzzer's seed corpus: the formats
// the kit takes, and two it refuses, whose mutations may slip past its check.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "sound_fixtures.h"

namespace {

bool WriteSeed(const std::filesystem::path& path, const kit_test::Bytes& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(file);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  // Short sounds keep the seeds small, and so every execution fast.
  const double seconds = 0.05;
  const kit_test::Bytes mp3 = kit_test::MakeMp3(seconds);
  const bool written = WriteSeed(folder / "wave.dat", kit_test::MakeWave(seconds)) &&
                       WriteSeed(folder / "ogg_vorbis.dat", kit_test::MakeOggVorbis(seconds)) &&
                       WriteSeed(folder / "mp3.dat", mp3) &&
                       WriteSeed(folder / "mp3_id3.dat", kit_test::WithId3Tag(mp3)) &&
                       WriteSeed(folder / "flac.dat", kit_test::MakeFlac(seconds)) &&
                       WriteSeed(folder / "aiff.dat", kit_test::MakeAiff(seconds));
  if (!written) std::fprintf(stderr, "cannot write the sound seeds into %s\n", argv[1]);
  return written ? 0 : 1;
}
