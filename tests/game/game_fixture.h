// A fresh game against a fresh recording kit, in a working directory of its own.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "assets.h"
#include "game.h"
#include "recording_kit.h"

class GameTest : public ::testing::Test {
 protected:
  GameTest();
  ~GameTest() override;

  // Loads the game's data through the kit, as at start-up, with an empty high-score file.
  void LoadGame();
  // Writes the high-score file of the working directory.
  void WriteHighScoreFile(const std::vector<unsigned char>& bytes);
  std::vector<unsigned char> ReadHighScoreFile() const;

  recording::CRecordingKit& kit;
  CGame game;
  std::filesystem::path folder;

 private:
  std::filesystem::path previousFolder;
};

// A draw with transparency on, as the game makes every draw.
recording::Draw DrawOf(int x, int y, int handle);
