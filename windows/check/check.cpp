// A small Windows program that proves the cross-built libraries and resources work together.
//   check window              opens a window titled "TANO TANO" for a second
//   check sdlbox | winbox     shows a message box through SDL or MessageBoxA
//   check decode FILE...      decodes pictures and sounds by content, lists the mixer's decoders
// Exits 0 on success, 1 on any failure.
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <squish.h>
#include <windows.h>

#include <cstdio>
#include <cstring>

namespace {

const char kTitle[] = "TANO TANO";

int OpenWindow() {
  // SDL registers its window class, and with it the icon, when video starts: name the resource first.
  SDL_SetHint(SDL_HINT_WINDOWS_INTRESOURCE_ICON, "101");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 576, 448, 0);
  if (window == nullptr) return 1;
  const Uint32 start = SDL_GetTicks();
  while (SDL_GetTicks() - start < 1000) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {}
    SDL_Delay(10);
  }
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

int ShowBox(bool through_sdl) {
  if (through_sdl) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "MESSAGE", "LOAD FILE ERROR", nullptr) == 0 ? 0 : 1;
  }
  return MessageBoxA(nullptr, "LOAD FILE ERROR", "MESSAGE", MB_OK) != 0 ? 0 : 1;
}

// Picks the decoder by the file's first bytes, as the kit does; TGA has no magic and comes last.
bool DecodePicture(SDL_RWops* file, const char* name) {
  SDL_Surface* picture = nullptr;
  if (IMG_isPNG(file)) picture = IMG_LoadPNG_RW(file);
  else if (IMG_isJPG(file)) picture = IMG_LoadJPG_RW(file);
  else if (IMG_isBMP(file)) picture = SDL_LoadBMP_RW(file, 0);
  else picture = IMG_LoadTGA_RW(file);
  if (picture == nullptr) return false;
  std::printf("%s: picture %dx%d\n", name, picture->w, picture->h);
  SDL_FreeSurface(picture);
  return true;
}

bool DecodeSound(SDL_RWops* file, const char* name) {
  Mix_Chunk* sound = Mix_LoadWAV_RW(file, 0);
  if (sound == nullptr) return false;
  std::printf("%s: sound of %u bytes\n", name, sound->alen);
  Mix_FreeChunk(sound);
  return true;
}

bool Decode(const char* name) {
  SDL_RWops* file = SDL_RWFromFile(name, "rb");
  if (file == nullptr) {
    std::printf("%s: %s\n", name, SDL_GetError());
    return false;
  }
  const bool decoded = DecodeSound(file, name) || (SDL_RWseek(file, 0, RW_SEEK_SET) == 0 && DecodePicture(file, name));
  if (!decoded) std::printf("%s: not decoded\n", name);
  SDL_RWclose(file);
  return decoded;
}

int DecodeAll(int count, char** names) {
  if (SDL_Init(SDL_INIT_AUDIO) != 0) return 1;
  const int wanted = MIX_INIT_OGG | MIX_INIT_MP3;
  if ((Mix_Init(wanted) & wanted) != wanted || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    std::printf("audio: %s\n", Mix_GetError());
    return 1;
  }
  for (int i = 0; i < Mix_GetNumChunkDecoders(); ++i) std::printf("sound decoder: %s\n", Mix_GetChunkDecoder(i));
  std::printf("squish: a 4x4 DXT1 block takes %d bytes\n", squish::GetStorageRequirements(4, 4, squish::kDxt1));
  int failures = 0;
  for (int i = 0; i < count; ++i) failures += Decode(names[i]) ? 0 : 1;
  Mix_CloseAudio();
  Mix_Quit();
  SDL_Quit();
  return failures == 0 ? 0 : 1;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  SDL_SetMainReady();
  if (__argc >= 2 && std::strcmp(__argv[1], "window") == 0) return OpenWindow();
  if (__argc >= 2 && std::strcmp(__argv[1], "sdlbox") == 0) return ShowBox(true);
  if (__argc >= 2 && std::strcmp(__argv[1], "winbox") == 0) return ShowBox(false);
  if (__argc >= 2 && std::strcmp(__argv[1], "decode") == 0) return DecodeAll(__argc - 2, __argv + 2);
  return 1;
}
