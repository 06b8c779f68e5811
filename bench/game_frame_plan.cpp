/*
 * Starts a game session at level 5, records the copies that one frame of play makes and returns
 * them; the session stops the kit when it goes out of scope.
 */
#include "game_frame_plan.h"

#include "draw_capture.h"
#include "game_session.h"

DrawPlan CaptureGameFramePlan() {
  CGameSession session;
  session.Load();
  session.StartLevelFive();
  BeginDrawCapture();
  session.Frame();
  return EndDrawCapture();
}
