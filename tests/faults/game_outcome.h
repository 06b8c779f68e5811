// One whole run of the game against the recording kit, and what it left behind.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "record_file.h"

struct RunOutcome {
  int status;                      // what CFrame::Run returned
  std::vector<std::string> boxes;  // each message box as "text / caption"
  bool kitStopped;
  std::string file;       // DescribeFile of the high-score file afterwards
  std::string temporary;  // DescribeFile of the temporary file beside it afterwards
  std::string log;        // what Log.txt holds afterwards: the recording kit writes none
};

std::string ToText(const RunOutcome& outcome);

// A run whose save was refused: the box, the kit still stopped, the old file kept.
RunOutcome Refused(const Bytes& old, const std::string& temporary = "missing");
// A run that saved `high` and cleaned up after itself, with `log` the lines it logged.
RunOutcome Saved(std::int32_t high, const std::string& log = "");

// Runs the game in the working directory with Escape held from the start, its high score
// raised to `high` before the save; returns ToText of what came of it.
std::string RunGame(std::int32_t high);
