// What the kit's own tests may look at inside the SDL kit. Not for the game.
#pragma once

#include <SDL.h>

#include <string>

namespace tano_kit {

SDL_Window* TestWindow();      // null while the kit is stopped
SDL_Renderer* TestRenderer();  // the back buffer's renderer; null while stopped
bool TestPictureSize(int picture, int* width, int* height);  // false for an invalid handle
int TestTextureCount();  // textures held: the pages that the loaded files lie on
// The loaded file under a copy from `texture`: its size, and `source` relative to it.
bool TestFileUnder(SDL_Texture* texture, const SDL_Rect& source, SDL_Point* fileSize,
                   SDL_Rect* onFile);
int TestLastSoundChannel();  // the mixer channel of the latest StartSound, -1 before any
bool TestChannelPlaying(int channel);
bool TestAudioOpen();
bool TestAudioSilent();  // opened on SDL's dummy driver
std::string TestLockPath(const std::string& title);
SDL_Joystick* TestPad();  // the pad that ReadPadState reads, or null
int TestPadBits(bool keyZ, bool keyS, bool button0, bool button4);

}  // namespace tano_kit
