#pragma once
#include <fcntl.h>
#include <unistd.h>

namespace ember::platform {

/// Keeps the terminal quiet while system libraries probe for devices (sound cards, display servers)
/// and print their own complaints: a missing device is reported by the game itself, once.
class QuietStderr {
public:
  QuietStderr() : saved_(dup(STDERR_FILENO)), quiet_(open("/dev/null", O_WRONLY)) {
    if (saved_ >= 0 && quiet_ >= 0) dup2(quiet_, STDERR_FILENO);
  }
  ~QuietStderr() {
    if (saved_ >= 0 && quiet_ >= 0) dup2(saved_, STDERR_FILENO);
    if (quiet_ >= 0) close(quiet_);
    if (saved_ >= 0) close(saved_);
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

private:
  int saved_;
  int quiet_;
};

}  // namespace ember::platform
