/*
 * Builds a snapshot of one player straight from the server's database, opened read-only. The first
 * row of users supplies the counters, and its id then selects that player's runes, heroes and
 * relics.
 */
#include "Purse.h"

#include <SQLiteCpp/Statement.h>

#include <stdexcept>

namespace ember::campaign {

Purse Purse::Read(const std::filesystem::path& database) {
  SQLite::Database sql(database.string(), SQLite::OPEN_READONLY);
  // With two arguments SQLite's MAX is a plain function giving the larger stamp, not an aggregate,
  // so an empty users table yields no row and the check below throws.
  SQLite::Statement user(sql,
                         "SELECT id, gold, level, hero_tickets, relic_tickets, rune_points, progress, "
                         "MAX(food_stamp, progress_time) FROM users LIMIT 1");
  if (!user.executeStep()) throw std::runtime_error("the server has no player yet");
  Purse purse;
  const int64_t id = user.getColumn(0).getInt64();
  purse.gold = user.getColumn(1).getInt64();
  purse.level = user.getColumn(2).getInt64();
  purse.heroTickets = user.getColumn(3).getInt64();
  purse.relicTickets = user.getColumn(4).getInt64();
  purse.runePoints = user.getColumn(5).getInt64();
  purse.progress = user.getColumn(6).getInt64();
  purse.lastStamp = user.getColumn(7).getInt64();
  SQLite::Statement runes(sql, "SELECT COUNT(*) FROM runes WHERE user_id = ?");
  runes.bind(1, id);
  if (runes.executeStep()) purse.runeFloors = runes.getColumn(0).getInt64();
  purse.heroes = server::Roster(sql, id).All();
  purse.relics = server::RelicVault(sql, id).All();
  return purse;
}

}  // namespace ember::campaign
