// Waits for a renderer to have drawn all it was given: on OpenGL, llvmpipe's threads may still
// be drawing frames that have been presented. Called right after that renderer's own calls, so
// that its OpenGL context is the current one.
#pragma once

#include <SDL.h>

void FinishDrawing(SDL_Renderer* renderer);
