#include <alsa/asoundlib.h>

#include <cstdarg>
#include <cstdio>
#include <set>
#include <string>

#include "platform/sdl/audio_library_messages.h"

namespace tano_kit {

namespace {

CKitLog* routedTo = nullptr;

// SDL asks alsa-lib for every device it might use, and each question fails with the same lines.
// Never destroyed, as alsa-lib may still call in while the process exits.
std::set<std::string>& LinesLogged() {
  static auto* lines = new std::set<std::string>;
  return *lines;
}

// alsa-lib's own form of the line, "ALSA lib file:line:(function) text[: error]", once.
void LogAlsaMessage(const char* file, int line, const char* function, int error, const char* format,
                    ...) {
  char text[512];
  std::va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  char message[1024];
  std::snprintf(message, sizeof message, "ALSA lib %s:%d:(%s) %s%s%s", file, line, function, text,
                error != 0 ? ": " : "", error != 0 ? snd_strerror(error) : "");
  if (LinesLogged().insert(message).second) routedTo->Line("Audio: %s", message);
}

}  // namespace

void RouteAudioLibraryMessages(CKitLog& log) {
  routedTo = &log;
  snd_lib_error_set_handler(LogAlsaMessage);
}

}  // namespace tano_kit
