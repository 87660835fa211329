#pragma once

#include <SQLiteCpp/Database.h>

#include <cstdint>
#include <optional>
#include <string>

#include "server/GameTables.h"

namespace ember::server {

/// The ceiling of every balance, so that no sum can overflow the client's 32-bit integers.
inline constexpr std::int64_t kMaxBalance = 2'000'000'000;

/// The columns of one account row.
struct PlayerRecord {
  std::int64_t id = 0;
  std::string nickname;
  std::int64_t nicknameChanges = 0;
  std::int64_t level = 1, exp = 0;
  std::int64_t gold = 0, food = 0, foodMax = 0, foodStamp = 0;
  std::int64_t heroTickets = 0, relicTickets = 0, runePoints = 0;
  std::int64_t stage = 0, stageLevel = 0, progress = 0, progressTime = 0;
  std::int64_t infiniteBest = 0, infiniteTime = 0;
  std::string mainEvent = "0";
  std::int64_t representChar = 1;
  std::string language = "en";
  std::int64_t ad421 = 0, ad422 = 0;
  std::int64_t recruits = 0, teamChanges = 0, adGoods = 0, shopBuys = 0;
  std::int64_t created = 0;

  bool operator==(const PlayerRecord&) const = default;
};

/// One player's account inside a request: loaded at the start, changed through the methods below (which refuse
/// what the player cannot afford), and written back with Save. Balances never go below 0 nor above kMaxBalance.
class Player {
public:
  /// Loads the account; throws ApiError NotFound when there is none.
  Player(SQLite::Database& sql, const GameTables& tables, std::int64_t id, std::int64_t now);

  /// A new account with the starting goods of the account table; returns its id.
  static std::int64_t Create(SQLite::Database& sql, const GameTables& tables, std::int64_t now,
                             const std::string& nickname);

  /// Whether an account exists.
  static bool Exists(SQLite::Database& sql, std::int64_t id);

  PlayerRecord& record() { return record_; }
  const PlayerRecord& record() const { return record_; }
  std::int64_t id() const { return record_.id; }

  void SpendGold(std::int64_t amount);
  void SpendHeroTicket();
  void SpendRelicTicket();
  void SpendRunePoints(std::int64_t amount);
  /// Takes one food, floored at 0.
  void TakeFood();
  void AddGold(std::int64_t amount);
  /// Adds experience, raising the level (with its reward) for every full step.
  void AddExperience(std::int64_t amount);
  /// Grants a reward item: gold, food, tickets or rune points; other codes are ignored.
  void Grant(const ItemAmount& item);

  /// Writes the record back and keeps the ranking counts in step.
  void Save();

private:
  void RegenerateFood(std::int64_t now);

  SQLite::Database& sql_;
  const GameTables& tables_;
  std::int64_t now_;
  PlayerRecord before_;
  PlayerRecord record_;
};

/// Adds a saturating amount to a balance.
std::int64_t AddCapped(std::int64_t balance, std::int64_t amount);

}  // namespace ember::server
