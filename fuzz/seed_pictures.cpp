// Sorts the kit tests' picture fixtures into the fuzzers' seed corpora: every file into
// FOLDER/picture, and each into FOLDER/picture_<format> without its signature (TGA, which has
// none, for what starts with no signature).
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "picture_signatures.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<unsigned char>;

// A file that cannot be read gives no bytes, which SignatureOf then sorts under TGA.
Bytes ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Makes the corpus folder on the first seed it gets; truncation lets a rerun replace earlier
// seeds. The result is the stream's state after the write.
bool WriteFile(const fs::path& path, const unsigned char* bytes, std::size_t size) {
  fs::create_directories(path.parent_path());
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));
  return static_cast<bool>(file);
}

// Each char goes through unsigned char, since tolower of a negative char is undefined; "PNG"
// becomes "png", giving the folder picture_png.
std::string Lower(std::string_view text) {
  std::string lower;
  for (const char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// Bytes that start with no signature count as TGA; FindSignature("TGA") finds the table's entry,
// so the dereference never meets null.
const PictureSignature& SignatureOf(const Bytes& bytes) {
  const PictureSignature* signature = SignedFormatOf(bytes.data(), bytes.size());
  return signature != nullptr ? *signature : *FindSignature("TGA");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s FIXTURES CORPORA\n", argv[0]);
    return 2;
  }
  const fs::path corpora = argv[2];
  int seeds = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(argv[1])) {
    if (!entry.is_regular_file()) continue;
    const Bytes bytes = ReadFile(entry.path());
    const fs::path name = entry.path().filename();
    const PictureSignature& signature = SignatureOf(bytes);
    // The signature's length: a 100-byte PNG fixture is written as 92 bytes to picture_png, a TGA
    // one whole. No underflow, as the bytes were matched on that signature.
    const std::size_t skip = signature.signature.size();
    // Every file goes whole into picture and stripped into its format's folder; the first failed
    // write ends the run with status 1.
    if (!WriteFile(corpora / "picture" / name, bytes.data(), bytes.size()) ||
        !WriteFile(corpora / ("picture_" + Lower(signature.format)) / name, bytes.data() + skip,
                   bytes.size() - skip)) {
      std::fprintf(stderr, "cannot write the seeds of %s\n", name.c_str());
      return 1;
    }
    ++seeds;
  }
  // A fixture folder without regular files is a failure rather than empty corpora.
  if (seeds == 0) {
    std::fprintf(stderr, "no picture fixtures in %s\n", argv[1]);
    return 1;
  }
  return 0;
}
