// The game object: the stage's walls, items, figure and score, and the frame of every scene.
#pragma once

#include <cstdint>
#include <vector>

#include "frame.h"
#include "items.h"
#include "player.h"
#include "score.h"
#include "walls.h"

class CGame final : public CFrame {
 public:
  void Load() override;        // pictures, sounds and the high score
  void Save() override;        // the high-score file
  void Setup() override;       // wall layout 0
  void StartStage() override;  // the next level after a clear, else a new game
  void TitleFrame() override;
  void PlayFrame() override;
  void ClearFrame() override;
  void FailFrame() override;

  void CheckWallHit();
  void CheckItemPickup();

  CWalls walls;
  std::vector<Item> items;  // in placement order
  CPlayer player;
  CScore scores;
  std::int32_t stageStart = 0;  // clock reading when the stage was set up

 private:
  void Crash();
  void UpdateField();  // draws the field and moves the figure
  void ResultFrame(int banner);
};
