#pragma once

#include <string>
#include <string_view>

#include "server/RandomSource.h"

namespace ember::server {

/// Device ids, session tokens and save codes are handed out once and kept only as this hash (SHA-256, hex), so
/// a copy of the database lets nobody log in as a player.
std::string HashSecret(std::string_view secret);

/// A fresh secret of 32 hex digits (128 bits).
std::string NewSecret(RandomSource& random);

/// A save code for moving an account: 12 characters without look-alikes (60 bits).
std::string NewSaveCode(RandomSource& random);

}  // namespace ember::server
