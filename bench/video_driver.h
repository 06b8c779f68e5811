// SDL's video driver for what starts SDL while this lives, a child process included: SDL reads
// it when it starts. The driver in force before comes back afterwards.
#pragma once

#include <optional>
#include <string>

class CVideoDriver {
 public:
  explicit CVideoDriver(const std::string& driver);
  CVideoDriver(const CVideoDriver&) = delete;
  CVideoDriver& operator=(const CVideoDriver&) = delete;
  ~CVideoDriver();

 private:
  std::optional<std::string> previous_;
};
