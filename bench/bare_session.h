// Bare SDL doing the game's work: SDL, the window, the renderer and the mixer started as the kit
// starts them, the data files loaded the plain way, and frames that make the game's copies, of
// the same pixels, from one texture when the sheets are stacked.
#pragma once

#include <SDL.h>

#include <vector>

#include "bare_assets.h"
#include "draw_plan.h"
#include "play_session.h"

class CBareSession final : public CPlaySession {
 public:
  // Throws when SDL, the window, the renderer or the mixer does not start.
  explicit CBareSession(SheetTextures layout);
  ~CBareSession() override;

  void Load() override;
  void Unload() override;
  void Pump() override;
  void Frame() override;  // clears, makes the plan's copies, presents
  void Finish() override;
  std::string RendererName() const override;
  bool Steady() const override { return true; }

  // After Load: each copy from where its sheet lies; throws for a sheet that is not loaded.
  virtual void UsePlan(const DrawPlan& plan);

 private:
  struct Copy {
    SDL_Texture* texture;
    SDL_Rect source;
    SDL_Rect target;
  };

  void OpenAudio();

  SheetTextures layout_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  BareAssets assets_;
  std::vector<Copy> copies_;
};
