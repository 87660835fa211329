#pragma once

#include <string>
#include <string_view>

#include "server/RandomSource.h"

namespace ember::server {

/// Device ids, session tokens and save codes are handed out once and kept only as this hash (SHA-256, hex), so
/// a copy of the database lets nobody log in as a player.
std::string HashSecret(std::string_view secret);

/// A fresh secret of 32 hex digits (128 bits). Secrets always come from the system's cryptographic generator, never
/// from the server's source of chance: a seeded one repeats its draws, and a second run on the same database would
/// hand out a session token that is already taken.
std::string NewSecret();

/// A save code for moving an account: 12 characters without look-alikes (60 bits), drawn as the secrets are.
std::string NewSaveCode();

}  // namespace ember::server
