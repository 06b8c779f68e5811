// The high-score file "tanotano20.dat": one score record as four little-endian 32-bit ints.
#pragma once

#include "score.h"

constexpr const char* kHighScoreFile = "tanotano20.dat";

// Takes the high score from the file into `record`: 0, or -1 when the file cannot be opened.
int LoadHighScore(CScore& record);
