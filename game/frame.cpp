/*
 * Runs the program's life: configures and starts the kit, loads through the virtual Load, loops
 * frames dispatched on the scene, then saves and stops the kit. Failures from Load and Save arrive
 * as thrown int codes, and RunFrame paces the loop to about 16 ms using LastFrameTime.
 */
#include "frame.h"

#include <cstdio>

#include "clock.h"
#include "platform/kit.h"
#include "platform/win.h"

std::int32_t LastFrameTime = 0;

namespace {

constexpr int kFrameMilliseconds = 16;
constexpr int kLoadFailed = -1;
constexpr int kSaveFailed = -1;

void ReportFailure(const char* what) { std::fprintf(stderr, "tanotano: %s\n", what); }

}  // namespace

int CFrame::Run() {
  SetWindowTitle("TANO TANO");
  SetWindowIconResource(101);
  ConfigureScreen(576, 448, 32);
  ChangeWindowMode(1);
  // A failed start returns at once, before loading and without StopKit.
  if (StartKit() == -1) {
    ReportFailure("the kit did not start (another copy running, or no display); see Log.txt");
    return 1;
  }
  SetCursorVisible(0);
  MoveMouseTo(0, 0);
  SelectDrawTarget(kBackBuffer);

  try {
    Load();
  } catch (int code) {
    // Only -1 shows the message box; any other code, -7 included, is reported as the high-score
    // file.
    if (code == kLoadFailed) {
      MessageBoxA(nullptr, "LOAD FILE ERROR", "MESSAGE", MB_OK);
      ReportFailure("a picture or sound file failed to load; see Log.txt");
    } else {
      ReportFailure("cannot open the high-score file tanotano20.dat");
    }
    return 1;
  }
  // The scene already starts as kSceneTitle, so this ChangeScene returns at once and sets up no
  // stage.
  Setup();
  ChangeScene(kSceneTitle);

  while (PumpMessages() == 0 && IsKeyDown(kKeyEscape) == 0) RunFrame();

  int status = 0;
  try {
    Save();
  } catch (int code) {
    // The box shows only for -1, but any thrown int makes the exit status 1.
    if (code == kSaveFailed) MessageBoxA(nullptr, "SAVE FILE ERROR", "MESSAGE", MB_OK);
    ReportFailure("cannot write the high-score file tanotano20.dat");
    status = 1;
  }
  // Reached whether the save succeeded or not.
  StopKit();
  return status;
}

void CFrame::RunFrame() {
  ClearTargetScreen();
  switch (scene) {
    case kSceneTitle:
      TitleFrame();
      break;
    case kScenePlay:
      PlayFrame();
      break;
    case kSceneCleared:
      ClearFrame();
      break;
    case kSceneFailed:
      FailFrame();
      break;
  }
  PresentBackBuffer();

  // Sleep away what is left of the frame's 16 ms; a late frame is not made up for.
  const std::int32_t wait =
      kFrameMilliseconds - ClockDifference(MillisecondClock(0), LastFrameTime);
  // A frame that took 10 ms sleeps 6; one that took 20 gives -4 and no sleep. On the first frame
  // LastFrameTime is 0, so the span is usually large and nothing is slept.
  if (wait > 0) Sleep(static_cast<DWORD>(wait));
  // Read after the sleep, so the next frame's 16 ms count from here.
  LastFrameTime = MillisecondClock(0);
}

void CFrame::ChangeScene(std::int32_t next) {
  // Choosing the current scene again does nothing, so play already running is not restarted.
  if (scene == next) return;
  scene = next;
  if (next == kScenePlay) StartStage();
}
