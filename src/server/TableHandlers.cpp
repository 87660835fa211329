/*
 * Sends the game's tables and the ranking boards to the client as packed texts. GetCommonList
 * picks a builder by action, and each builder turns table entries into rows whose fields are
 * parted by '|', with '_' or '@' inside a field. The client gets no field names, so the order of
 * fields is the contract. The boards come from Rankings, which is given the caller's own record.
 * GetGlobalDefine packs the stage and passive values in the same way.
 */
#include <fmt/format.h>

#include "server/Handlers.h"
#include "server/Packing.h"
#include "server/Player.h"
#include "server/Rankings.h"
#include "server/ResultCode.h"

namespace ember::server {
namespace {

// An empty result marks the first number, which works because a number's text is never empty: 4,
// 5, 6 with '_' give "4_5_6".
std::string JoinNumbers(const std::vector<int>& values, char separator) {
  std::string joined;
  for (const int value : values) {
    if (!joined.empty()) joined += separator;
    joined += std::to_string(value);
  }
  return joined;
}

// Read at login and at the start of every battle, so it has no side effects.
void GetGlobalDefine(Call& call, Reply& reply) {
  const auto& stage = call.tables.stage;
  std::string runeValues;
  for (const auto& passive : call.tables.passives) {
    if (!runeValues.empty()) runeValues += '|';
    runeValues += fmt::format("{}_{}", passive.key, NumberText(passive.value));
  }
  reply["rowCount"] = 1;
  // LocalTimeText takes seconds, so call.now must be in seconds and not in microseconds.
  reply["serverTime"] = LocalTimeText(call.now);
  // Monster values come before boss values: 1, 2 and 8, 9 give "1_2|8_9". The '|' is written even
  // if one list is empty, so the halves keep their places.
  reply["data1"] = JoinNumbers(stage.monster, '_') + "|" + JoinNumbers(stage.boss, '_');
  reply["data2"] = "0";
  reply["data3"] = runeValues;
  for (const char* unused : {"data4", "data5", "data6", "data7"}) reply[unused] = "";
}

std::vector<std::string> HeroRows(const GameTables& tables) {
  std::vector<std::string> rows;
  for (const auto& h : tables.heroes) {
    // The last field holds the weapon and then each perk after an '@', as in "bow@a@b". The number
    // of perks can thus vary without adding fields to the row.
    std::string last = h.weapon;
    for (const auto& perk : h.perks) last += "@" + perk;
    rows.push_back(fmt::format("{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}", h.name, h.number, h.attack, h.defense, h.life,
                               h.price, h.skill, NumberText(h.skillValue), h.limitLevel, h.tier, last));
  }
  return rows;
}

// The number of contents varies, so the price must stay the last field. A goods "Pack" with code
// 5, contents 1_50 and 3_2 and price 1_200 becomes "Pack|5|1_50|3_2|1_200".
std::vector<std::string> GoodsRows(const GameTables& tables) {
  std::vector<std::string> rows;
  for (const auto& goods : tables.goods) {
    std::string row = fmt::format("{}|{}", goods.name, goods.code);
    for (const auto& item : goods.contents) row += fmt::format("|{}_{}", item.code, item.amount);
    row += fmt::format("|{}_{}", goods.price.code, goods.price.amount);
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<std::string> WeaponRows(const GameTables& tables) {
  std::vector<std::string> rows;
  for (const auto& weapon : tables.weapons) {
    // Each stat makes its own row and repeats the weapon's code and name, so a weapon with three
    // stats gives three rows and one without stats gives none.
    for (const auto& [stat, values] : weapon.stats) {
      std::string row = fmt::format("{}|{}|{}", weapon.code, weapon.name, stat);
      for (const double value : values) row += "|" + NumberText(value);
      rows.push_back(std::move(row));
    }
  }
  return rows;
}

std::vector<std::string> CharmRows(const GameTables& tables) {
  std::vector<std::string> rows;
  for (const auto& charm : tables.charms) {
    std::string row = fmt::format("{}|{}|{}", charm.code, charm.name, charm.passive);
    // The values follow the three fixed fields, one field each, so row length depends on the
    // charm.
    for (const double value : charm.values) row += "|" + NumberText(value);
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<std::string> RelicRows(const GameTables& tables) {
  std::vector<std::string> rows;
  for (const auto& relic : tables.relics) {
    // Stat and value share one field, joined by '_', so a row has five fields.
    rows.push_back(fmt::format("{}|{}|{}_{}|{}|{}", relic.code, relic.name, relic.stat, NumberText(relic.value),
                               relic.tier, NumberText(relic.plus)));
  }
  return rows;
}

// Tables come whole; the paging fields are not needed for them.
void GetCommonList(Call& call, Reply& reply) {
  std::vector<std::string> rows;
  switch (call.Action()) {
    case 11: rows = HeroRows(call.tables); break;
    case 21: rows = GoodsRows(call.tables); break;
    case 31: rows = WeaponRows(call.tables); break;
    case 32: rows = RelicRows(call.tables); break;
    case 33: rows = CharmRows(call.tables); break;
    // The Player is loaded only to hand its record to the board and is not saved, so asking for a
    // ranking changes nothing through it.
    case 1: rows = Rankings(call.sql).StageBoard(Player(call.sql, call.tables, call.userId, call.now).record()); break;
    case 2:
      rows = Rankings(call.sql).InfiniteBoard(Player(call.sql, call.tables, call.userId, call.now).record());
      break;
    case 3: break;  // an older board that no longer exists: empty
    default: throw ApiError(Result::UnknownAction, "unknown list");
  }
  // Counts the rows of the chosen list, so the empty board answers 0 with an empty commonList.
  reply["rowCount"] = rows.size();
  reply["value1"] = 0;
  Reply list = Reply::array();
  // Each row is wrapped as an object with the single field "data"; its text is moved, so rows must
  // not be read afterwards.
  for (auto& row : rows) list.push_back(Reply{{"data", std::move(row)}});
  reply["commonList"] = std::move(list);
}

}  // namespace

void AddTableHandlers(ApiRouter& router) {
  router.Add("GetGlobalDefine", GetGlobalDefine);
  router.Add("GetCommonList", GetCommonList);
}

}  // namespace ember::server
