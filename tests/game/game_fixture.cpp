/*
 * Sets up and tears down each game test. Each test gets a fresh recording kit loaded with the
 * game's data, cleared globals, and a new temp folder that becomes the working directory and is
 * restored and removed afterwards. LoadGame and the high-score helpers all work on that folder's
 * "tanotano20.dat".
 */
#include "game_fixture.h"

#include <fstream>
#include <iterator>
#include <random>

#include "walls.h"

namespace {

std::filesystem::path MakeFolder() {
  std::random_device seed;
  const auto folder = std::filesystem::temp_directory_path() /
                      ("tanotano-game-" + std::to_string(seed()) + std::to_string(seed()));
  std::filesystem::create_directories(folder);
  return folder;
}

}  // namespace

GameTest::GameTest()
    : kit((recording::Reset(), recording::Kit())),
      folder(MakeFolder()),
      previousFolder(std::filesystem::current_path()) {
  kit.AddGameData();
  // These globals are filled by Load and the loop and outlive a single test in the same process,
  // so they are cleared here.
  SoundHandles.clear();
  WallLayout.clear();
  LastFrameTime = 0;
  std::filesystem::current_path(folder);
}

GameTest::~GameTest() {
  std::filesystem::current_path(previousFolder);
  std::error_code ignored;
  // Owner permissions are added back first, because a test may leave the folder read-only and
  // remove_all would then fail.
  std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(folder, ignored);
}

void GameTest::LoadGame() {
  // An existing high-score file is kept, so a test can write its own record before calling
  // LoadGame.
  if (!std::filesystem::exists("tanotano20.dat")) WriteHighScoreFile({});
  game.Load();
}

void GameTest::WriteHighScoreFile(const std::vector<unsigned char>& bytes) {
  std::ofstream file("tanotano20.dat", std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

std::vector<unsigned char> GameTest::ReadHighScoreFile() const {
  // The file is read through the folder's full path, not the working directory.
  std::ifstream file(folder / "tanotano20.dat", std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

recording::Draw DrawOf(int x, int y, int handle) { return {x, y, handle, 1}; }
