#include <X11/Xlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/sdl/lost_display.h"

namespace tano_kit {

namespace {

CKitLog* routedTo = nullptr;
pid_t installedBy = 0;

// Xlib ends the process once this returns, so it never does: the log says what happened, the
// player reads one line, and the process ends without running exit handlers. A forked child
// (SDL shows its message boxes from one) ends silently: the program itself reports.
int EndProgram(Display* display) {
  if (::getpid() == installedBy) {
    routedTo->Line("Video: the display %s went away; the program ends",
                   display != nullptr ? DisplayString(display) : "");
    std::fprintf(stderr, "%s: the display went away; see Log.txt\n", program_invocation_short_name);
  }
  ::_exit(1);
}

}  // namespace

void EndOnLostDisplay(CKitLog& log) {
  routedTo = &log;
  installedBy = ::getpid();
  XSetIOErrorHandler(EndProgram);
}

}  // namespace tano_kit
