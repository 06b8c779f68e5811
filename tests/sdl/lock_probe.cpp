// A second process for the lock test: lock_probe WORKDIR TITLE starts the kit in WORKDIR with
// that window title and stops it again. Exit status 0 when the kit started, 3 when refused.
#include <unistd.h>

#include "platform/kit.h"

int main(int argc, char** argv) {
  if (argc != 3 || chdir(argv[1]) != 0) return 2;
  SetWindowTitle(argv[2]);
  ConfigureScreen(576, 448, 32);
  if (StartKit() != 0) return 3;
  StopKit();
  return 0;
}
