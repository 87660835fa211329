/*
 * Measures the quest table against one player's state. Hero, relic and rune totals and the claims
 * are queried once per call, the other counters come from the account record, and each quest then
 * picks its number by goal name.
 */
#include "server/Quests.h"

#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <set>

namespace ember::server {
namespace {

// A count without GROUP BY yields one row even when nothing matches, so the step's result needs no
// check.
std::int64_t Count(SQLite::Database& sql, const char* query, std::int64_t userId) {
  SQLite::Statement count(sql, query);
  count.bind(1, userId);
  count.executeStep();
  return count.getColumn(0).getInt64();
}

}  // namespace

std::vector<QuestState> MeasureQuests(SQLite::Database& sql, const GameTables& tables, const PlayerRecord& p) {
  const std::int64_t heroes = Count(sql, "SELECT count(*) FROM heroes WHERE user_id = ?", p.id);
  const std::int64_t relics = Count(sql, "SELECT count(*) FROM relics WHERE user_id = ?", p.id);
  const std::int64_t runes = Count(sql, "SELECT count(*) FROM runes WHERE user_id = ?", p.id);
  std::set<int> claimed;
  SQLite::Statement claims(sql, "SELECT quest_id FROM quest_claims WHERE user_id = ?");
  claims.bind(1, p.id);
  while (claims.executeStep()) claimed.insert(claims.getColumn(0).getInt());

  const auto measure = [&](const std::string& goal) -> std::int64_t {
    if (goal == "always") return 1;
    if (goal == "nicknameChanges") return p.nicknameChanges;
    if (goal == "stageProgress") return p.progress;
    if (goal == "recruits") return p.recruits;
    if (goal == "teamChanges") return p.teamChanges;
    if (goal == "runes") return runes;
    if (goal == "adGoods") return p.adGoods;
    if (goal == "shopBuys") return p.shopBuys;
    if (goal == "heroes") return heroes;
    if (goal == "infiniteBest") return p.infiniteBest;
    if (goal == "level") return p.level;
    if (goal == "relics") return relics;
    // A goal name not listed above measures 0, so a quest with a positive count stays incomplete.
    return 0;
  };
  std::vector<QuestState> states;
  states.reserve(tables.quests.size());
  for (const auto& quest : tables.quests) {
    // Clamping comes before the narrowing to int: a counter of 37 against a count of 10 shows 10.
    // The count must not be negative, as clamp needs ordered bounds.
    const auto clear = static_cast<int>(std::clamp<std::int64_t>(measure(quest.goal), 0, quest.count));
    // The state points into tables.quests, so the tables must outlive the result.
    states.push_back({&quest, clear, claimed.contains(quest.id)});
  }
  return states;
}

bool AnyQuestClaimable(SQLite::Database& sql, const GameTables& tables, const PlayerRecord& player) {
  const auto states = MeasureQuests(sql, tables, player);
  return std::any_of(states.begin(), states.end(), [](const QuestState& s) { return s.Complete() && !s.claimed; });
}

}  // namespace ember::server
