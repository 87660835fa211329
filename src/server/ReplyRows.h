#pragma once

#include <SQLiteCpp/Database.h>

#include <string>

#include "server/Call.h"
#include "server/RelicVault.h"
#include "server/Roster.h"

namespace ember::server {

// Rows that several replies share, written with exactly the JSON types the client reads them as.

/// One owned hero as the client's character record.
Reply HeroInfo(const OwnedHero& hero, const GameTables& tables);
/// One owned relic as the client's relic record.
Reply RelicInfo(const OwnedRelic& relic, const GameTables& tables);
/// The activated rune keys, floor by floor, joined by "|".
std::string PackedRunes(SQLite::Database& sql, std::int64_t userId);
int RuneCount(SQLite::Database& sql, std::int64_t userId);

}  // namespace ember::server
