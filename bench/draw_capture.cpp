#include "draw_capture.h"

#include <utility>

#include "platform/sdl/kit_internal.h"

namespace {

bool capturing = false;
DrawPlan captured;

}  // namespace

// The names that the linker's --wrap=SDL_RenderCopy gives the wrapper and the original.
extern "C" int __real_SDL_RenderCopy(SDL_Renderer* renderer, SDL_Texture* texture,
                                     const SDL_Rect* source, const SDL_Rect* target);

extern "C" int __wrap_SDL_RenderCopy(SDL_Renderer* renderer, SDL_Texture* texture,
                                     const SDL_Rect* source, const SDL_Rect* target) {
  if (capturing) {
    DrawCopy copy{};
    SDL_QueryTexture(texture, nullptr, nullptr, &copy.sheet.x, &copy.sheet.y);
    copy.source = {0, 0, copy.sheet.x, copy.sheet.y};
    if (source != nullptr) copy.source = *source;
    // The kit's pages hold several files: the copy is told by the file it comes from.
    tano_kit::TestFileUnder(texture, copy.source, &copy.sheet, &copy.source);
    SDL_GetRendererOutputSize(renderer, &copy.target.w, &copy.target.h);
    if (target != nullptr) copy.target = *target;
    captured.push_back(copy);
  }
  return __real_SDL_RenderCopy(renderer, texture, source, target);
}

void BeginDrawCapture() {
  captured.clear();
  capturing = true;
}

DrawPlan EndDrawCapture() {
  capturing = false;
  return std::exchange(captured, {});
}
