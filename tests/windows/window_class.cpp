// Prints the window class of the top-level window with the title given, as Windows knows
// it. The Windows test runs it under wine beside the game, whose class wine does not show on X.
#include <windows.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: window_class <title>\n", stderr);
    return 2;
  }
  HWND window = FindWindowA(nullptr, argv[1]);
  char name[256];
  if (window == nullptr || GetClassNameA(window, name, sizeof name) == 0) {
    std::fprintf(stderr, "window_class: no window titled \"%s\"\n", argv[1]);
    return 1;
  }
  std::puts(name);
  return 0;
}
