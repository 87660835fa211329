#pragma once

#include <SQLiteCpp/Database.h>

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

/// The tables that keep handed-out secrets by their hash.
enum class SecretTable { Devices, Sessions, SaveCodes };

/// A fresh secret (a save code for SaveCodes) that the table does not hold yet. A seeded source, as tests and
/// scripted runs use, repeats its draws: a second run on the same database would otherwise hand out a secret
/// that an earlier run gave, and a session token taken twice would fail the login.
std::string NewUnusedSecret(SQLite::Database& sql, SecretTable table, RandomSource& random);

}  // namespace ember::server
