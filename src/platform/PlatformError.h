#pragma once

#include <stdexcept>

namespace ember::platform {

/// Something outside the game is missing or refused (no display, an unreadable asset): the message is
/// one line fit to show the player before the program ends.
class PlatformError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

}  // namespace ember::platform
