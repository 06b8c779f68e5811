// A run of frames of play in a process of its own, for the peak-memory measurement: nothing
// that ran before in the benchmark's process inflates this one's peak. Each frame is drawn to its
// end before the next starts, as in the paced game: unpaced, llvmpipe keeps a scene for every
// frame the program runs ahead of its drawing threads, and the peak measured that race.
// Usage: tano_frame_run game|bare FRAMES PLAN_FILE
// Runs in the working directory with the data files; prints "peak_KiB N".
#include <cstdio>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

#include "bare_session.h"
#include "bench_names.h"
#include "game_session.h"
#include "peak_memory.h"

namespace {

std::unique_ptr<CPlaySession> Session(const std::string& mode, const char* planFile) {
  if (mode == "game") {
    auto game = std::make_unique<CGameSession>();
    game->Load();
    game->StartLevelFive();
    return game;
  }
  auto bare = std::make_unique<CBareSession>(SheetTextures::kStacked);
  bare->Load();
  bare->UsePlan(LoadDrawPlan(planFile));
  return bare;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc == 4 ? argv[1] : "";
  if (mode != "game" && mode != "bare") {
    std::fprintf(stderr, "usage: tano_frame_run game|bare FRAMES PLAN_FILE\n");
    return 2;
  }
  try {
    const int frames = std::stoi(argv[2]);
    std::unique_ptr<CPlaySession> session = Session(mode, argv[3]);
    for (int frame = 0; frame < frames; ++frame) {
      session->Pump();
      session->Frame();
      session->Finish();
    }
    if (!session->Steady()) throw std::runtime_error("the figure crashed or took an item");
    std::printf("%s %ld\n", bench_names::kPeakKiB, PeakResidentKiB());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tano_frame_run: %s\n", e.what());
    return 1;
  }
  return 0;
}
