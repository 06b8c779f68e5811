/*
 * Writes a DrawPlan as text, ten integers for each copy on a line, and reads it back in the same
 * order. This lets a child process replay the plan captured in the benchmark's process.
 */
#include "draw_plan.h"

#include <fstream>
#include <stdexcept>

void SaveDrawPlan(const DrawPlan& plan, const std::filesystem::path& path) {
  std::ofstream out(path, std::ios::trunc);
  for (const DrawCopy& c : plan) {
    out << c.sheet.x << ' ' << c.sheet.y << ' ' << c.source.x << ' ' << c.source.y << ' '
        << c.source.w << ' ' << c.source.h << ' ' << c.target.x << ' ' << c.target.y << ' '
        << c.target.w << ' ' << c.target.h << '\n';
  }
  if (!out) throw std::runtime_error("cannot write the draw plan " + path.string());
}

DrawPlan LoadDrawPlan(const std::filesystem::path& path) {
  std::ifstream in(path);
  DrawPlan plan;
  DrawCopy c{};
  // Reading stops at the first copy that lacks any of its ten numbers; only complete copies are
  // pushed.
  while (in >> c.sheet.x >> c.sheet.y >> c.source.x >> c.source.y >> c.source.w >> c.source.h >>
         c.target.x >> c.target.y >> c.target.w >> c.target.h) {
    plan.push_back(c);
  }
  if (plan.empty()) throw std::runtime_error("no draw plan in " + path.string());
  return plan;
}
