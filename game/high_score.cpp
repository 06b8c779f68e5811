#include "high_score.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "durable_file.h"
#include "game.h"

namespace {

constexpr int kSaveFailed = -1;
// The kit's log. It is open for appending while the kit runs, so a line added here lands
// whole between the kit's own.
constexpr const char* kKitLogFile = "Log.txt";
using RecordBytes = std::array<unsigned char, 16>;

void PutInt(RecordBytes& bytes, int offset, std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<unsigned char>(bits >> (8 * i));
}

std::int32_t GetInt(const RecordBytes& bytes, int offset) {
  std::uint32_t bits = 0;
  for (int i = 0; i < 4; ++i) bits |= static_cast<std::uint32_t>(bytes[offset + i]) << (8 * i);
  return static_cast<std::int32_t>(bits);
}

void AddToKitLog(const std::string& line) {
  if (std::FILE* log = std::fopen(kKitLogFile, "a")) {
    std::fprintf(log, "%s\n", line.c_str());
    std::fclose(log);
  }
}

RecordBytes ToBytes(const CScore& record) {
  RecordBytes bytes{};
  PutInt(bytes, 0, record.high);
  PutInt(bytes, 4, record.score);
  PutInt(bytes, 8, record.level);
  PutInt(bytes, 12, record.timeLeft);
  return bytes;
}

}  // namespace

int LoadHighScore(CScore& record) {
  std::FILE* file = std::fopen(kHighScoreFile, "rb");
  if (file == nullptr) return -1;
  // A short file fills the record from its start; the rest keeps the new record's values.
  RecordBytes bytes = ToBytes(CScore{});
  std::fread(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
  // The high score only ever rises from 0, so a negative one can only be a damaged file.
  record.high = std::max(GetInt(bytes, 0), 0);
  return 0;
}

void CGame::Save() {
  CScore record;
  record.high = scores.high;
  const RecordBytes bytes = ToBytes(record);
  const ReplaceResult result = ReplaceFileDurably(kHighScoreFile, bytes.data(), bytes.size());
  if (!result.saved) throw kSaveFailed;
  if (!result.warning.empty()) {
    AddToKitLog(std::string("Save: ") + kHighScoreFile + " is saved, but " + result.warning);
  }
}
