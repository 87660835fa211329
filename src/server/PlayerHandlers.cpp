/*
 * Answers two profile requests, the caller's own account and another player's public view. Each
 * handler loads a Player, which brings food up to date in memory, then gathers heroes, relics,
 * mail or ranks from their own tables and fills the reply field by field. The caller's own view
 * saves the account, while the view of another player leaves that account unwritten.
 */
#include <fmt/format.h>

#include "server/Handlers.h"
#include "server/Mailbox.h"
#include "server/Player.h"
#include "server/Rankings.h"
#include "server/ReplyRows.h"
#include "server/ResultCode.h"

namespace ember::server {
namespace {

void GetUserInfo(Call& call, Reply& reply) {
  Player player(call.sql, call.tables, call.userId, call.now);
  player.Save();  // food regenerated since the last visit is booked
  const PlayerRecord& p = player.record();

  Reply heroes = Reply::array();
  for (const auto& hero : Roster(call.sql, p.id).All()) heroes.push_back(HeroInfo(hero, call.tables));
  reply["characterInfoList"] = std::move(heroes);
  reply["umulSlotAmount"] = call.tables.relicMaxEquipped;
  int waiting = 0;
  // Counts the mails in state 1; the others in the list do not add to the number.
  for (const auto& mail : Mailbox(call.sql, p.id).List()) waiting += mail.state == 1 ? 1 : 0;
  reply["newMailCount"] = waiting;

  // Most numbers of this reply travel as strings, unlike umulSlotAmount and newMailCount, which
  // stay numeric.
  const auto text = [](std::int64_t value) { return std::to_string(value); };
  reply["userSeq"] = text(p.id);
  reply["nickname"] = p.nickname;
  reply["mainEventStatus"] = p.mainEvent;
  reply["userExp"] = text(p.exp);
  reply["userLevel"] = text(p.level);
  reply["meatPoint"] = text(p.food);
  // The same maximum goes out under two keys, so a change to one must be made to the other.
  reply["meatMaxPoint"] = text(p.foodMax);
  reply["maxMeatPoint"] = text(p.foodMax);
  reply["goldPoint"] = text(p.gold);
  reply["gemPoint"] = "0";
  // Three fields joined by "|", the first fixed at 0: 3 hero tickets and 2 relic tickets give
  // "0|3|2".
  reply["itemTicket"] = fmt::format("0|{}|{}", p.heroTickets, p.relicTickets);
  reply["representChar"] = text(p.representChar);
  reply["runeAmount"] = text(p.runePoints);
  // The count is taken from the reply because the local array was moved into it above.
  reply["charCount"] = text(static_cast<std::int64_t>(reply["characterInfoList"].size()));
  reply["nicknameChangeCount"] = text(p.nicknameChanges);
  reply["language"] = p.language;
  reply["adRemoveYN"] = "0";
  reply["etcInfo"] = "";
  reply["stage"] = text(p.stage);
  reply["stageLevel"] = text(p.stageLevel);
  reply["shopStatus"] = "0";
}

// Seconds are padded to two digits and minutes do not roll into hours: 125 gives "2:05" and 3725
// gives "62:05".
std::string MinutesAndSeconds(std::int64_t seconds) { return fmt::format("{}:{:02}", seconds / 60, seconds % 60); }

// Another player as the ranking and chat pop-ups show them: the team, the equipped relics and public counts.
void GetUserInfoTarget(Call& call, Reply& reply) {
  const std::int64_t target = call.Int("targetUserSeq", 1, INT64_MAX);
  if (!Player::Exists(call.sql, target)) throw ApiError(Result::NotFound, "no such player");
  // Const and without a Save, so looking at a player does not write their regenerated food.
  const Player player(call.sql, call.tables, target, call.now);
  const PlayerRecord& p = player.record();

  const Roster roster(call.sql, target);
  Reply team = Reply::array();
  for (const auto& hero : roster.Team()) team.push_back(HeroInfo(hero, call.tables));
  const RelicVault vault(call.sql, target);
  // The whole vault is kept, since etcInfo reports the number of relics owned while the loop below
  // lists just the equipped ones.
  const auto relics = vault.All();
  Reply equipped = Reply::array();
  for (const auto& relic : relics) {
    if (relic.equipped) equipped.push_back(RelicInfo(relic, call.tables));
  }
  const Rankings rankings(call.sql);

  reply["characterInfoList"] = std::move(team);
  reply["itemInfoList"] = Reply::array();
  reply["skillInfoList"] = Reply::array();
  reply["relicItemList"] = std::move(equipped);
  reply["nickname"] = p.nickname;
  reply["combatTotalWin"] = "0";
  reply["combatTotalLose"] = "0";
  reply["combatLadderPoint"] = "0";
  reply["userLevel"] = std::to_string(p.level);
  reply["itemMade"] = "0";
  // Both ranks come from the per-score counts, so the target need not be on a listed board; the
  // third field is fixed at 0.
  reply["ranking"] = fmt::format("{}|{}|0", rankings.StageRank(p.progress), rankings.InfiniteRank(p.infiniteBest));
  reply["etcInfo"] = fmt::format("{}|{}|{}", MinutesAndSeconds(p.infiniteBest), relics.size(), roster.Count());
  reply["stage"] = std::to_string(p.stage);
  reply["stageLevel"] = std::to_string(p.stageLevel);
  reply["totalStageClear"] = std::to_string(p.progress);
  reply["pstInfo"] = PackedRunes(call.sql, target);
  reply["representChar"] = std::to_string(p.representChar);
  reply["recomandAmount"] = 0;
}

}  // namespace

void AddPlayerHandlers(ApiRouter& router) {
  router.Add("GetUserInfo", GetUserInfo);
  router.Add("GetUserInfoTarget", GetUserInfoTarget);
}

}  // namespace ember::server
