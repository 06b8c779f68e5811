// Every SDL_RenderCopy of the program, the kit's included, passes through here: the link wraps
// the symbol. While a capture runs, the copies are recorded, so that bare SDL can make exactly
// the game's copies. Outside a capture the cost is one test of a flag.
#pragma once

#include "draw_plan.h"

void BeginDrawCapture();
DrawPlan EndDrawCapture();  // the copies since BeginDrawCapture, in order
