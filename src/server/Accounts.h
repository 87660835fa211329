#pragma once

#include <SQLiteCpp/Database.h>

#include <cstdint>
#include <string>

#include "server/GameTables.h"
#include "server/RandomSource.h"

namespace ember::server {

/// A new account as the account table describes it, ready for the tutorial: a generated nickname, the starting
/// hero in the team with spare copies, the starting goods and the welcome mail; `deviceId` is bound to it.
/// Runs inside the caller's transaction. Returns the account's id.
std::int64_t CreateAccount(SQLite::Database& sql, const GameTables& tables, RandomSource& random,
                           std::int64_t nowMicros, const std::string& deviceId);

/// The account bound to a device id, or 0.
std::int64_t FindAccountByDevice(SQLite::Database& sql, const std::string& deviceId);

/// Binds a device id to an account, replacing what it was bound to before.
void BindDevice(SQLite::Database& sql, const std::string& deviceId, std::int64_t userId);

}  // namespace ember::server
