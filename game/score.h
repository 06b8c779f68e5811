// The score record, shared by the play, the display column and the high-score file.
#pragma once

#include <cstdint>

class CScore {
 public:
  std::int32_t high = 0;
  std::int32_t score = 0;
  std::int32_t level = 0;  // counted from 0; the column shows level + 1 as the stage
  std::int32_t timeLeft = 60;
};
