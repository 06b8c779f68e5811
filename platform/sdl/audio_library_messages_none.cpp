#include "platform/sdl/audio_library_messages.h"

namespace tano_kit {

// The audio libraries of this system print nothing by themselves.
void RouteAudioLibraryMessages(CKitLog& /*log*/) {}

}  // namespace tano_kit
