/*
 * Turns owned heroes, relics and runes into the forms that replies carry. HeroInfo and RelicInfo
 * join a player's row with its entry in the game tables, while the rune functions query the
 * database themselves. Several numbers go out as texts, and changing such a type changes what the
 * client has to parse.
 */
#include "server/ReplyRows.h"

#include <SQLiteCpp/Statement.h>
#include <fmt/format.h>

#include "server/Packing.h"

namespace ember::server {

// A code missing from the game tables still gives a full record, with an empty name and grade "1".
Reply HeroInfo(const OwnedHero& hero, const GameTables& tables) {
  const HeroRow* row = tables.FindHero(hero.code);
  Reply info;
  info["result"] = 0;
  info["charSeq"] = hero.seq;
  info["charType"] = hero.code;
  info["charChoice"] = 0;
  info["skillOpenCount"] = 0;
  info["charImg"] = hero.code;
  info["bossType"] = 0;
  info["charType2"] = 0;
  info["charName"] = row ? row->name : "";
  info["charGrade"] = std::to_string(row ? row->tier : 1);
  info["bossRune"] = "";
  info["charAttackType"] = hero.inTeam ? "1000" : "0000";
  // The spare count leaves out the first copy, so spare 2 is sent as "3".
  info["charCurrentCount"] = std::to_string(hero.spare + 1);
  info["charLevel"] = std::to_string(hero.level);
  info["updateTime"] = hero.teamTime;
  return info;
}

Reply RelicInfo(const OwnedRelic& relic, const GameTables& tables) {
  const RelicRow* row = tables.FindRelic(relic.code);
  Reply info;
  info["itemSeq"] = relic.seq;
  info["itemSlot"] = relic.equipped ? 1 : 0;
  info["itemGrade"] = row ? row->tier : 1;
  info["itemRole"] = 0;
  info["itemCode"] = std::to_string(relic.code);
  info["itemName"] = row ? row->name : "";
  // Joins stat and value with an underscore; a relic missing from the tables gets "0_0".
  info["itemOption"] = row ? fmt::format("{}_{}", row->stat, NumberText(row->value)) : "0_0";
  info["itemSet"] = "0";
  info["itemUpgrade"] = std::to_string(relic.upgrade);
  info["itemCount"] = std::to_string(relic.spare + 1);
  return info;
}

std::string PackedRunes(SQLite::Database& sql, std::int64_t userId) {
  SQLite::Statement rows(sql, "SELECT key FROM runes WHERE user_id = ? ORDER BY floor");
  rows.bind(1, userId);
  std::string packed;
  while (rows.executeStep()) {
    // The separator goes before each key but the first, so keys 12 and 31 give "12|31" and no
    // runes give an empty text.
    if (!packed.empty()) packed += '|';
    packed += std::to_string(rows.getColumn(0).getInt());
  }
  return packed;
}

// Runes are activated strictly floor by floor, so this count is also the highest floor reached,
// and SetPSTAction relies on that.
int RuneCount(SQLite::Database& sql, std::int64_t userId) {
  SQLite::Statement count(sql, "SELECT count(*) FROM runes WHERE user_id = ?");
  count.bind(1, userId);
  count.executeStep();
  return count.getColumn(0).getInt();
}

}  // namespace ember::server
