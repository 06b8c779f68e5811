#include "game_session.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

#include "assets.h"
#include "finish_drawing.h"
#include "platform/kit.h"
#include "platform/sdl/kit_internal.h"
#include "platform/sdl/kit_state.h"

namespace {

constexpr int kLevelFive = 5;  // counted from 0: 16 blocks, 8 items, speed 3
constexpr int kStageAttempts = 100;

}  // namespace

CGameSession::CGameSession() {
  SetWindowTitle("TANO TANO");
  SetWindowIconResource(101);
  ConfigureScreen(576, 448, 32);
  ChangeWindowMode(1);
  if (StartKit() != 0) throw std::runtime_error("the kit did not start; see Log.txt");
  SetCursorVisible(0);
  MoveMouseTo(0, 0);
  SelectDrawTarget(kBackBuffer);
}

CGameSession::~CGameSession() { StopKit(); }

void CGameSession::Load() { game_.Load(); }

// The kit frees pictures only all at once and sounds only with the mixer.
void CGameSession::Unload() {
  tano_kit::Kit().pictures.FreeAll();
  tano_kit::Kit().sounds.OpenAudio();
  SoundHandles.clear();
}

void CGameSession::Pump() { PumpMessages(); }

void CGameSession::Frame() {
  // Every frame is the same frame of play: the figure never reaches a block, the time never
  // runs out.
  game_.player = start_;
  game_.stageStart = MillisecondClock(0);
  ClearTargetScreen();
  game_.PlayFrame();
  PresentBackBuffer();
}

void CGameSession::Finish() { FinishDrawing(tano_kit::TestRenderer()); }

std::string CGameSession::RendererName() const {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(tano_kit::TestRenderer(), &info);
  return info.name;
}

void CGameSession::StartLevelFive() {
  for (int attempt = 0; attempt < kStageAttempts; ++attempt) {
    game_.scores.level = kLevelFive - 1;
    game_.player.state = kCleared;  // the next stage is the next level
    game_.scene = kScenePlay;
    game_.StartStage();
    start_ = game_.player;
    Frame();
    if (Steady()) return;
  }
  throw std::runtime_error("no stage of level 5 left the figure's frame undisturbed");
}

bool CGameSession::Steady() const {
  return game_.scene == kScenePlay && game_.player.state == kPlaying &&
         std::none_of(game_.items.begin(), game_.items.end(),
                      [](const Item& item) { return item.taken != 0; });
}
