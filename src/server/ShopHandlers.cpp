/*
 * Handles the mixed updates sent as SetServerUpdate: language, event mark, reports, blocks, ad
 * rewards and gold purchases. One Player is loaded, changed by the chosen action and saved after
 * the switch, while reports and blocks are inserted directly. A refusal throws before Save and
 * before the reply is filled. Every accepted action answers with the same fields.
 */
#include <SQLiteCpp/Statement.h>

#include "server/Handlers.h"
#include "server/Player.h"
#include "server/ResultCode.h"

namespace ember::server {
namespace {

// Any other language is ignored without an error, and the stored one stays.
void SetLanguage(Call& call, Player& player) {
  const std::string language = call.Text("value5", 8);
  if (language == "ko" || language == "en") player.record().language = language;
}

// Shared by Report and Block, so neither can name the caller or a player that does not exist.
std::int64_t ExistingOtherPlayer(Call& call) {
  const auto target = call.Int("value1", 1, INT64_MAX);
  if (target == call.userId || !Player::Exists(call.sql, target)) throw ApiError(Result::NotFound, "no such player");
  return target;
}

void Report(Call& call) {
  const auto target = ExistingOtherPlayer(call);
  const std::string text = call.FreeText("value5", static_cast<std::size_t>(call.tables.account.reportMaxLength));
  SQLite::Statement add(call.sql, "INSERT INTO reports (user_id, target, text, created) VALUES (?, ?, ?, ?)");
  add.bind(1, call.userId);
  add.bind(2, target);
  add.bind(3, text);
  add.bind(4, call.now);
  add.exec();
}

// Hides the target's chat from the caller.
void Block(Call& call) {
  const auto target = ExistingOtherPlayer(call);
  // With a unique key on the pair, blocking the same player again changes nothing and still
  // succeeds.
  SQLite::Statement add(call.sql, "INSERT OR IGNORE INTO blocks (user_id, target) VALUES (?, ?)");
  add.bind(1, call.userId);
  add.bind(2, target);
  add.exec();
}

const GoodsRow& FindGoods(Call& call) {
  const GoodsRow* goods = call.tables.FindGoods(static_cast<int>(call.Int("value1", 0, 100000)));
  if (!goods) throw ApiError(Result::NotFound, "no such goods");
  return *goods;
}

// An ad goods is granted once per cool-down. The client starts its own count-down before the request goes
// out, so a little slack keeps an honest player from being refused at the very end of it.
void GrantAdGoods(Call& call, Player& player) {
  const GoodsRow& goods = FindGoods(call);
  if (goods.price.code != 0) throw ApiError(Result::NotAllowed, "that goods is not given for an ad");
  auto& p = player.record();
  // A reference into the player's record, so setting it below also starts the next cool-down.
  // Goods 422 has its own time; any other ad goods uses ad421.
  std::int64_t& last = goods.code == 422 ? p.ad422 : p.ad421;
  // A time of 0 means never granted and skips the wait. With last 1000, cool-down 300 and slack 5,
  // requests before 1295 are refused and 1295 passes.
  if (last > 0 && call.now < last + goods.cooldown - call.tables.adCooldownSlack) {
    throw ApiError(Result::NotAllowed, "the goods is still cooling down");
  }
  last = call.now;
  for (const auto& item : goods.contents) player.Grant(item);
  p.adGoods = AddCapped(p.adGoods, 1);
}

void BuyGoods(Call& call, Player& player) {
  const GoodsRow& goods = FindGoods(call);
  // The price code decides the way to get a goods: 1 is bought here for gold, 0 is given only for
  // an ad.
  if (goods.price.code != 1) throw ApiError(Result::NotAllowed, "that goods is not sold for gold");
  player.SpendGold(goods.price.amount);
  for (const auto& item : goods.contents) player.Grant(item);
  player.record().shopBuys = AddCapped(player.record().shopBuys, 1);
}

void SetServerUpdate(Call& call, Reply& reply) {
  Player player(call.sql, call.tables, call.userId, call.now);
  // Must be taken before the action runs, as the reply reports the difference.
  const std::int64_t goldBefore = player.record().gold;
  switch (call.Action()) {
    case 9001: SetLanguage(call, player); break;
    case 11: player.record().mainEvent = "11"; break;
    case 9004: Report(call); break;
    case 9005: Block(call); break;
    case 3011: GrantAdGoods(call, player); break;
    case 4011: BuyGoods(call, player); break;
    default: throw ApiError(Result::UnknownAction, "unknown update");
  }
  player.Save();
  // Reports only a gain: going from 500 to 800 gives 300, while a purchase that leaves less gold
  // than before gives 0.
  reply["getGold"] = std::max<std::int64_t>(player.record().gold - goldBefore, 0);
  for (const char* unused : {"getGem", "itemSeq", "getExp", "currentStageExp", "restMinute", "expAddItem"}) {
    reply[unused] = 0;
  }
  reply["bonusCode"] = "";
  reply["secureCode"] = "";
}

}  // namespace

void AddShopHandlers(ApiRouter& router) { router.Add("SetServerUpdate", SetServerUpdate); }

}  // namespace ember::server
