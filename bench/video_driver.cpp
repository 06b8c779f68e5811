/*
 * Sets SDL_VIDEODRIVER for the object's lifetime, then restores the earlier value or removes the
 * variable.
 */
#include "video_driver.h"

#include <stdlib.h>

namespace {

constexpr const char* kVariable = "SDL_VIDEODRIVER";

}  // namespace

CVideoDriver::CVideoDriver(const std::string& driver) {
  // previous_ stays empty when the variable was unset, so the destructor removes it instead of
  // restoring a value.
  if (const char* value = getenv(kVariable)) previous_ = value;
  setenv(kVariable, driver.c_str(), 1);
}

CVideoDriver::~CVideoDriver() {
  if (previous_) setenv(kVariable, previous_->c_str(), 1);
  if (!previous_) unsetenv(kVariable);
}
