// One frame's copies: where each came from on its texture and where it went on the back buffer.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <vector>

struct DrawCopy {
  SDL_Point sheet;  // the size of the file it came from, which tells the game's sheets apart
  SDL_Rect source;  // on that file
  SDL_Rect target;
};

using DrawPlan = std::vector<DrawCopy>;

// As text, one copy a line, for the child processes.
void SaveDrawPlan(const DrawPlan& plan, const std::filesystem::path& path);
DrawPlan LoadDrawPlan(const std::filesystem::path& path);  // throws when missing or empty
