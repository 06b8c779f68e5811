// The copies that one frame of play at level 5 makes, recorded from the game on the real kit.
#pragma once

#include "draw_plan.h"

DrawPlan CaptureGameFramePlan();  // starts and stops the kit; throws when it does not start
