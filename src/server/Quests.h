#pragma once

#include <SQLiteCpp/Database.h>

#include <vector>

#include "server/GameTables.h"
#include "server/Player.h"

namespace ember::server {

/// A quest as one player stands with it.
struct QuestState {
  const QuestRow* quest = nullptr;
  int clearCount = 0;  // capped at the quest's count
  bool claimed = false;
  bool Complete() const { return clearCount >= quest->count; }
};

/// Every quest of the table, in table order, measured against the player's counters. The rows are the same on
/// every call; only their counts and claims move.
std::vector<QuestState> MeasureQuests(SQLite::Database& sql, const GameTables& tables, const PlayerRecord& player);

/// Whether some complete quest waits to be claimed (the chat's achievement notice).
bool AnyQuestClaimable(SQLite::Database& sql, const GameTables& tables, const PlayerRecord& player);

}  // namespace ember::server
