// The tables of saves: what each case puts in the working folder and what the run must leave.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "game_outcome.h"
#include "record_file.h"

// The record that the high-score file holds before each run, and the high score it tries to save.
inline const Bytes kOldRecord = Record(500, 70, 3, 12);
constexpr std::int32_t kNewHigh = 9999;

struct SaveCase {
  const char* name;
  void (*place)();  // called in the working folder, beside the old record
  RunOutcome expected;
};

inline void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.name; }

// Names each instance of a table after its case.
struct CaseName {
  template <typename Info>
  std::string operator()(const Info& info) const {
    return info.param.name;
  }
};
