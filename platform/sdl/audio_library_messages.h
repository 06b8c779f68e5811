// What the system's audio library prints by itself goes to the kit's log instead of stderr:
// alsa-lib writes a page of "ALSA lib" lines when no sound card answers, and the kit then
// starts silent anyway.
#pragma once

#include "platform/sdl/kit_log.h"

namespace tano_kit {

// From now on, for the rest of the process; `log` has to live as long.
void RouteAudioLibraryMessages(CKitLog& log);

}  // namespace tano_kit
