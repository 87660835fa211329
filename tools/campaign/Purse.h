#pragma once
#include <SQLiteCpp/Database.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "server/GameTables.h"
#include "server/RelicVault.h"
#include "server/Roster.h"

namespace ember::campaign {

/// What the player owns, as the game's server keeps it: read from its database after each step, the way a
/// player reads the lobby's screens before choosing what to buy.
struct Purse {
  int64_t gold = 0, level = 1, heroTickets = 0, relicTickets = 0, runePoints = 0, runeFloors = 0;
  int64_t progress = 0;   // sub-levels won, counted from 1-1
  int64_t lastStamp = 0;  // the latest time the server wrote down for the player, in seconds since 1970
  std::vector<server::OwnedHero> heroes;
  std::vector<server::OwnedRelic> relics;

  static Purse Read(const std::filesystem::path& database);
};

}  // namespace ember::campaign
