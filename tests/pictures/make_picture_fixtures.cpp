// Writes every fixture picture into the folder named on the command line.
#include <cstdio>
#include <string>

#include "picture_fixtures.h"

namespace {

bool WriteAll(std::span<const PictureFixture> fixtures, const std::string& folder) {
  bool written = true;
  for (const PictureFixture& fixture : fixtures) {
    if (!fixture.write(fixture, folder + "/" + fixture.file)) {
      std::fprintf(stderr, "cannot write %s\n", fixture.file);
      written = false;
    }
  }
  return written;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  return WriteAll(PictureFixtures(), argv[1]) ? 0 : 1;
}
