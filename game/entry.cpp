/*
 * Creates the game object on the heap and returns Run's exit status.
 */
#include "entry.h"

#include <memory>

#include "game.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  const auto game = std::make_unique<CGame>();
  return game->Run();
}
