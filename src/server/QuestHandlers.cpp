/*
 * Lists a player's quests and pays their rewards. Both handlers load the account and measure the
 * quest table against it on the spot, so progress is derived from counters and rows and only the
 * claim is stored.
 */
#include <SQLiteCpp/Statement.h>
#include <fmt/format.h>

#include "server/Handlers.h"
#include "server/Player.h"
#include "server/Quests.h"
#include "server/ResultCode.h"

namespace ember::server {
namespace {

void GetQuestList(Call& call, Reply& reply) {
  const Player player(call.sql, call.tables, call.userId, call.now);
  // This refers into player, which therefore has to outlive the loop.
  const std::string& language = player.record().language;
  Reply list = Reply::array();
  for (const auto& state : MeasureQuests(call.sql, call.tables, player.record())) {
    const QuestRow& q = *state.quest;
    list.push_back(Reply{{"questName", q.name.In(language)},
                         {"questSeq", std::to_string(q.id)},
                         {"clearCount", std::to_string(state.clearCount)},
                         {"totalCount", std::to_string(q.count)},
                         {"rewardYN", state.claimed ? "2" : "1"},
                         {"rewardItem", fmt::format("{}_{}", q.reward.code, q.reward.amount)},
                         {"questType", std::to_string(q.questClass)},
                         {"questId", std::to_string(q.id)}});
  }
  reply["listInfo"] = std::move(list);
}

// Pays a quest once, and only when it is complete.
void SetReward(Call& call, Reply& reply) {
  if (call.Action() != 302) throw ApiError(Result::UnknownAction, "unknown reward action");
  const auto id = call.Int("value1", 1, 1'000'000);
  Player player(call.sql, call.tables, call.userId, call.now);
  const auto states = MeasureQuests(call.sql, call.tables, player.record());
  const auto state = std::find_if(states.begin(), states.end(), [&](const QuestState& s) { return s.quest->id == id; });
  if (state == states.end()) throw ApiError(Result::NotFound, "no such quest");
  // Set before the repeat check, so a repeated claim gets the same empty list as the first one and
  // pays nothing.
  reply["listInfo"] = Reply::array();
  if (state->claimed) return;  // a repeat
  if (!state->Complete()) throw ApiError(Result::NotAllowed, "the quest is not complete");
  // The claim row is what makes later calls see the quest as claimed, and the reward reaches the
  // database with Save.
  SQLite::Statement claim(call.sql, "INSERT INTO quest_claims (user_id, quest_id) VALUES (?, ?)");
  claim.bind(1, call.userId);
  claim.bind(2, id);
  claim.exec();
  player.Grant(state->quest->reward);
  player.Save();
}

}  // namespace

void AddQuestHandlers(ApiRouter& router) {
  router.Add("GetQuestList", GetQuestList);
  router.Add("SetReward", SetReward);
}

}  // namespace ember::server
