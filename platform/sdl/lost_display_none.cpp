#include "platform/sdl/lost_display.h"

namespace tano_kit {

// The system's own windowing ends the program's windows with it; nothing prints or waits.
void EndOnLostDisplay(CKitLog& /*log*/) {}

}  // namespace tano_kit
