/*
 * A whole game run is turned into a text that tests compare. RunGame resets the recording kit,
 * loads game data, holds Escape and runs CGame. It then gathers the status, message boxes, the
 * kit's stop flag, the two file descriptions and Log.txt into a RunOutcome, which ToText writes
 * out line by line. Refused and Saved build the expected outcomes for those comparisons.
 */
#include "game_outcome.h"

#include <fstream>
#include <iterator>

#include "game.h"
#include "high_score.h"
#include "recording_kit.h"

// For example, Saved(high) gives "status 0\nkit stopped\nfile <hex>\ntemporary missing\nlog:\n",
// and each box adds a "box" line after the status.
std::string ToText(const RunOutcome& outcome) {
  std::string text = "status " + std::to_string(outcome.status) + "\n";
  for (const std::string& box : outcome.boxes) text += "box " + box + "\n";
  text += outcome.kitStopped ? "kit stopped\n" : "kit not stopped\n";
  text += "file " + outcome.file + "\ntemporary " + outcome.temporary + "\n";
  return text + "log:\n" + outcome.log;
}

RunOutcome Refused(const Bytes& old, const std::string& temporary) {
  return {1, {"SAVE FILE ERROR / MESSAGE"}, true, Hex(old), temporary, ""};
}

RunOutcome Saved(std::int32_t high, const std::string& log) {
  return {0, {}, true, Hex(Record(high)), "missing", log};
}

std::string RunGame(std::int32_t high) {
  recording::Reset();
  recording::CRecordingKit& kit = recording::Kit();
  kit.AddGameData();
  kit.escape = true;
  CGame game;
  // The high score is set again before every pass, so the save sees `high` whatever the run did to
  // it.
  kit.beforePass = [&game, high](int) { game.scores.high = high; };
  const int status = game.Run();
  // Read after Run returns; a missing log file gives an empty string.
  std::ifstream log("Log.txt");
  RunOutcome outcome{status,
                     {},
                     kit.stopped,
                     DescribeFile(kHighScoreFile),
                     DescribeFile(kTemporaryFile),
                     std::string(std::istreambuf_iterator<char>(log), {})};
  for (const recording::MessageBox& box : kit.boxes) {
    outcome.boxes.push_back(box.text + " / " + box.caption);
  }
  return ToText(outcome);
}
