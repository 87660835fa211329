#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <ostream>

#include "Purse.h"
#include "playtest/Runner.h"
#include "server/GameTables.h"

namespace ember::campaign {

/// Gold spent so far, by what it bought.
struct Spent {
  int64_t heroes = 0, recruits = 0, relics = 0;
  int64_t Total() const { return heroes + recruits + relics; }
};

/// Spends what the player has as a player who wants the strongest team would: free upgrades first (spare hero
/// and relic copies, tickets, rune points), then gold on a hero that would make the team, otherwise on recruits
/// and relic draws in turn; then puts the strongest heroes in the team and the strongest relics in the slots.
/// Every purchase is a request of the lobby's screens, sent through the game's own client.
class Spender {
public:
  Spender(playtest::Runner& game, const server::GameTables& tables, std::ostream& log)
      : game_(game), tables_(tables), log_(log) {}

  /// Spends until nothing more is affordable; false when the server refused or did not answer.
  bool SpendAll();
  const Spent& spent() const { return spent_; }
  /// Goes on counting from what an earlier run on the same account spent.
  void Restore(const Spent& spent) { spent_ = spent; }

private:
  Purse Read() const;
  double Strength(const server::OwnedHero& hero) const;
  double Strength(const server::OwnedRelic& relic) const;
  /// One purchase or free upgrade, or false when nothing is left to do.
  bool SpendOnce(const Purse& purse);
  bool UpgradeHero(const Purse& purse);
  bool UpgradeRelic(const Purse& purse);
  bool ActivateRune(const Purse& purse);
  bool BuyHero(const Purse& purse);
  bool ArrangeTeam(const Purse& purse);
  bool EquipRelics(const Purse& purse);
  /// Sends one request and books the gold it cost under `account`.
  bool Send(const std::function<void(api::ApiCallData&)>& fill, int64_t Spent::*account = nullptr);

  playtest::Runner& game_;
  const server::GameTables& tables_;
  std::ostream& log_;
  Spent spent_;
  bool relicTurn_ = false;
  bool failed_ = false;
};

}  // namespace ember::campaign
