/*
 * Thin forwarders that let the kit's tests read the global kit's window, pictures, sounds, lock
 * path and pad bits. Each call reads Kit() at that moment, so the results follow Start and Stop.
 */
#include "platform/sdl/kit_internal.h"

#include <SDL_mixer.h>

#include "platform/sdl/kit_state.h"

namespace tano_kit {

SDL_Window* TestWindow() { return Kit().window.Window(); }
SDL_Renderer* TestRenderer() { return Kit().window.Renderer(); }

bool TestPictureSize(int picture, int* width, int* height) {
  SDL_Rect rect;
  if (!Kit().pictures.Rect(picture, &rect)) return false;
  *width = rect.w;
  *height = rect.h;
  return true;
}

int TestTextureCount() { return Kit().pictures.TextureCount(); }

bool TestFileUnder(SDL_Texture* texture, const SDL_Rect& source, SDL_Point* fileSize,
                   SDL_Rect* onFile) {
  return Kit().pictures.FileUnder(texture, source, fileSize, onFile);
}
int TestLastSoundChannel() { return Kit().sounds.LastChannel(); }
bool TestChannelPlaying(int channel) {
  // The mixer is asked only while audio is open, so a channel read before StartKit or after
  // StopKit gives false.
  return Kit().sounds.AudioOpen() && Mix_Playing(channel) != 0;
}
bool TestAudioOpen() { return Kit().sounds.AudioOpen(); }
bool TestAudioSilent() { return Kit().sounds.Silent(); }
std::string TestLockPath(const std::string& title) { return CInstanceLock::PathFor(title); }
SDL_Joystick* TestPad() { return Kit().input.Pad(); }
int TestPadBits(bool keyZ, bool keyS, bool button0, bool button4) {
  return PadBits(keyZ, keyS, button0, button4);
}

}  // namespace tano_kit
