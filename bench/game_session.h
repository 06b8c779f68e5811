// The game on the real kit, started as the program starts it, at a stage of level 5 (counted
// from 0, the last row of the level table): the ring, 16 blocks, 8 items, the figure at speed 3
// and the display column.
#pragma once

#include "game.h"
#include "play_session.h"
#include "player.h"

class CGameSession final : public CPlaySession {
 public:
  CGameSession();  // throws when the kit does not start
  ~CGameSession() override;

  void Load() override;  // CGame::Load
  void Unload() override;
  void Pump() override;
  // PlayFrame between ClearTargetScreen and PresentBackBuffer, the figure back at its start.
  void Frame() override;
  void Finish() override;
  std::string RendererName() const override;
  bool Steady() const override;  // neither crashed nor took an item since StartLevelFive

  // After Load: the stage, with its items placed where the figure's frame touches none.
  virtual void StartLevelFive();

 private:
  CGame game_;
  CPlayer start_;
};
