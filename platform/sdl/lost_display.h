// A display that goes away ends the program at once: Xlib would print its own lines on stderr
// and end the process through exit(), whose handlers may still wait on the dead connection.
#pragma once

#include "platform/sdl/kit_log.h"

namespace tano_kit {

// From now on, for the rest of the process; `log` has to live as long.
void EndOnLostDisplay(CKitLog& log);

}  // namespace tano_kit
