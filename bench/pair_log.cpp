/*
 * Collects the pairs of each paired measurement under its name, in the order they were added, and
 * hands them back by reference.
 */
#include "pair_log.h"

void CPairLog::Add(const std::string& name, const TimedPair& pair) { pairs_[name].push_back(pair); }

const std::vector<TimedPair>& CPairLog::Pairs(const std::string& name) const {
  // This is static, so the reference returned for an unseen name stays valid, and the lookup never
  // inserts into the map.
  static const std::vector<TimedPair> kNone;
  const auto found = pairs_.find(name);
  return found != pairs_.end() ? found->second : kNone;
}
