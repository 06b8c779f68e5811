// The base of the game object: the scene number, the run of the program and the scene change.
#pragma once

#include <cstdint>

enum Scene : std::int32_t { kSceneTitle = 0, kScenePlay = 1, kSceneCleared = 2, kSceneFailed = 3 };

// The clock reading at the end of the previous pass of the frame loop.
extern std::int32_t LastFrameTime;

class CFrame {
 public:
  // Opens the window, loads, runs the frame loop until Escape or the window is closed, saves.
  // Returns the process's exit status: non-zero when the run ended at start-up or the save failed.
  int Run();
  // Every change of scene goes through here; entering play sets up a stage at once.
  void ChangeScene(std::int32_t next);

  // Throw an int code on failure. Load: -1 for a picture or sound file that failed to load, -7
  // for a high-score file that cannot be opened. Save: -1 for a high-score file not written.
  virtual void Load() = 0;
  virtual void Save() = 0;
  virtual void Setup() = 0;
  virtual void StartStage() = 0;
  virtual void TitleFrame() = 0;
  virtual void PlayFrame() = 0;
  virtual void ClearFrame() = 0;
  virtual void FailFrame() = 0;

  std::int32_t scene = kSceneTitle;

 protected:
  // The game object is owned and destroyed as itself, never through its base.
  ~CFrame() = default;

 private:
  void RunFrame();
};
