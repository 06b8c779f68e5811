/*
 * Runs the game's work on plain SDL as a CPlaySession. The constructor starts video and events,
 * makes a 576×448 window and a renderer, then starts the joystick and the mixer. Load fills the
 * assets, UsePlan turns a captured plan into copies on those textures, and Frame replays them.
 * Unload frees the assets and reopens the audio, so the next Load starts as the first did. UsePlan
 * must follow Load, since it looks the sheets up in the loaded assets.
 */
#include "bare_session.h"

#include <stdexcept>
#include <string>

#include "finish_drawing.h"

namespace {

void Fail(const char* what) { throw std::runtime_error(std::string(what) + ": " + SDL_GetError()); }

// SDL counts the starts of each subsystem, so bare SDL can run beside the kit in one process.
constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_JOYSTICK;

}  // namespace

CBareSession::CBareSession(SheetTextures layout) : layout_(layout) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) Fail("bare SDL: no video");
  window_ = SDL_CreateWindow("TANO TANO bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 576,
                             448, SDL_WINDOW_SHOWN);
  if (window_ == nullptr) Fail("bare SDL: no window");
  // The kit's order of choice: accelerated, else software.
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (renderer_ == nullptr) Fail("bare SDL: no renderer");
  SDL_InitSubSystem(SDL_INIT_JOYSTICK);
  OpenAudio();
}

CBareSession::~CBareSession() {
  FreeBareAssets(assets_);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  // Only what it started: a kit started before it goes on.
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  SDL_QuitSubSystem(kSubsystems);
}

void CBareSession::OpenAudio() {
  Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) Fail("bare SDL: no audio");
  // 44.1 kHz, 16-bit samples in native byte order, stereo, 512-frame buffers.
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 512) != 0) Fail("bare SDL: no mixer");
}

// Load follows construction or Unload, and both leave assets_ empty.
void CBareSession::Load() { assets_ = LoadBareAssets(renderer_, layout_); }

// As the game's session does: the mixer is opened anew too.
void CBareSession::Unload() {
  FreeBareAssets(assets_);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  OpenAudio();
}

void CBareSession::Pump() {
  SDL_Event event;
  // Empties SDL's event queue; no event is acted on.
  while (SDL_PollEvent(&event) != 0) {
  }
}

void CBareSession::UsePlan(const DrawPlan& plan) {
  copies_.clear();
  for (const DrawCopy& copy : plan) {
    std::size_t sheet = 0;
    // A copy's sheet is the first loaded sheet whose width and height equal the size of the file
    // the copy came from, held in copy.sheet.x and .y.
    while (sheet < assets_.sheets.size() &&
           (assets_.sheets[sheet].w != copy.sheet.x || assets_.sheets[sheet].h != copy.sheet.y)) {
      ++sheet;
    }
    if (sheet == assets_.sheets.size()) throw std::runtime_error("a copy from no loaded sheet");
    const SDL_Rect& on = assets_.sheets[sheet];
    // A single texture means the stacked layout, where every sheet lies on that texture; otherwise
    // a sheet's index is also its texture's index.
    SDL_Texture* texture = assets_.textures[assets_.textures.size() == 1 ? 0 : sheet];
    // The source moves by where its sheet lies: a copy at y 10 from a sheet stacked at y 64 is
    // taken from y 74; in the one-each layout the offset is 0.
    SDL_Rect source{copy.source.x + on.x, copy.source.y + on.y, copy.source.w, copy.source.h};
    copies_.push_back({texture, source, copy.target});
  }
}

void CBareSession::Frame() {
  // Cleared to opaque black each frame before the copies are drawn.
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  for (const Copy& copy : copies_) {
    SDL_RenderCopy(renderer_, copy.texture, &copy.source, &copy.target);
  }
  SDL_RenderPresent(renderer_);
}

void CBareSession::Finish() { FinishDrawing(renderer_); }

std::string CBareSession::RendererName() const {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  return info.name;
}
