#include "finish_drawing.h"

#include <cstring>

void FinishDrawing(SDL_Renderer* renderer) {
  SDL_RenderFlush(renderer);
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  // The software renderer has drawn everything by the time its calls return.
  if (std::strncmp(info.name, "opengl", 6) != 0) return;
  using Finish = void (*)();
  if (auto finish = reinterpret_cast<Finish>(SDL_GL_GetProcAddress("glFinish"))) finish();
}
