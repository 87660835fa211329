/*
 * Turns a Purse into requests to the game, one at a time, until no rule applies. SpendAll reads
 * the database afresh for each step, lets SpendOnce try the spending rules in order, and turns to
 * the team and the relic slots only when that returns false. The rules share Send, which sets
 * failed_ when a request fails, so a false from a rule means either nothing to do or a refusal,
 * and SpendAll tells the two apart by the flag.
 */
#include "Spender.h"

#include <algorithm>
#include <string>

namespace ember::campaign {
namespace {

// The price rises by one point every hundred floors: floors 1 to 101 cost 1 and floor 102 costs
// (102 - 2) / 100 + 1 = 2.
int64_t RuneFloorCost(int64_t floor) { return floor <= 1 ? 1 : (floor - 2) / 100 + 1; }

template <class Owned, class Strength>
std::vector<Owned> StrongestFirst(std::vector<Owned> owned, Strength strength) {
  // Stable, so that items of equal strength keep their order in the list and a tie is settled the
  // same way for the same list.
  std::stable_sort(owned.begin(), owned.end(),
                   [&](const Owned& a, const Owned& b) { return strength(a) > strength(b); });
  return owned;
}

/// One step towards slots that hold the strongest `slots` of what is owned: first takes out a holder that is not
/// among them, then puts in one that is. False once the slots hold just those.
template <class Owned, class Strength, class InSlot, class Move>
bool StepTowardsStrongest(const std::vector<Owned>& owned, size_t slots, Strength strength, InSlot inSlot, Move move) {
  std::vector<Owned> best = StrongestFirst(owned, strength);
  best.resize(std::min(best.size(), slots));
  const auto chosen = [&](const Owned& item) {
    return std::any_of(best.begin(), best.end(), [&](const Owned& b) { return b.seq == item.seq; });
  };
  // Taking out comes first so that a slot is free for the newcomer. With three slots holding A, B
  // and C and a stronger D outside, one call removes C, the next, on a fresh list, puts in D, and
  // a third finds nothing to move.
  for (const Owned& item : owned)
    if (inSlot(item) && !chosen(item)) return move(item, false);
  for (const Owned& item : best)
    if (!inSlot(item)) return move(item, true);
  return false;
}

}  // namespace

Purse Spender::Read() const { return Purse::Read(game_.DataFolder() / "emberguard.db"); }

// A hero's level adds to its attack through its perks; the table's attack is what the lobby shows.
double Spender::Strength(const server::OwnedHero& hero) const {
  const server::HeroRow* row = tables_.FindHero(hero.code);
  // Attack 100 and life 200 at level 3 give 100 * 1.2 + 10 = 130. A code without a table row
  // counts as 0 and sorts last among positive strengths.
  return row ? row->attack * (1.0 + 0.1 * (hero.level - 1)) + row->life * 0.05 : 0;
}

double Spender::Strength(const server::OwnedRelic& relic) const {
  const server::RelicRow* row = tables_.FindRelic(relic.code);
  return row ? row->tier * 10 + row->value + row->plus * relic.upgrade : 0;
}

bool Spender::Send(const std::function<void(api::ApiCallData&)>& fill, int64_t Spent::*account) {
  const int64_t before = Read().gold;
  if (!game_.Request(fill)) {
    failed_ = true;
    return false;
  }
  // The cost is the drop in the stored balance, not a price from the tables, so what is booked is
  // what the server really took. Without an account nothing is booked.
  const int64_t after = Read().gold;
  if (account && after < before) spent_.*account += before - after;
  return true;
}

bool Spender::UpgradeHero(const Purse& purse) {
  for (const server::OwnedHero& hero : purse.heroes) {
    const server::HeroRow* row = tables_.FindHero(hero.code);
    // The lower of the general cap and the hero's own limit applies.
    if (!row || hero.level >= std::min(tables_.heroMaxLevel, row->limitLevel)) continue;
    const int need = tables_.CopiesForLevel(row->tier, hero.level + 1);
    if (need <= 0 || hero.spare < need) continue;
    // Returns after one request, because the levels and spare copies in this purse are out of date
    // once it succeeds.
    return Send([&](api::ApiCallData& r) {
      r.apiType = "SetCharacter";
      r.actionType = "11";
      r.charSeq = std::to_string(hero.seq);
      r.charType = std::to_string(hero.code);
      r.value = "";
    });
  }
  return false;
}

bool Spender::UpgradeRelic(const Purse& purse) {
  for (const server::OwnedRelic& relic : purse.relics) {
    if (relic.spare < 1 || relic.upgrade >= tables_.relicMaxUpgrade) continue;
    return Send([&](api::ApiCallData& r) {
      r.apiType = "SetRelicItemAction";
      r.actionType = "7";
      r.itemSeq = std::to_string(relic.seq);
    });
  }
  return false;
}

bool Spender::ActivateRune(const Purse& purse) {
  const int64_t floor = purse.runeFloors + 1;
  // The test for an empty table must come before the remainder below, which would otherwise divide
  // by zero.
  if (purse.level < 3 || purse.runePoints < RuneFloorCost(floor) || tables_.runeFloors.empty()) return false;
  // Floors beyond the table start over at its first row: with 5 rows, floor 6 takes index (6 - 1)
  // % 5 = 0.
  const int key = tables_.runeFloors[size_t(floor - 1) % tables_.runeFloors.size()].front();
  return Send([&](api::ApiCallData& r) {
    r.apiType = "SetPSTAction";
    r.actionType = "1";
    r.targetUserSeq = "0";
    r.row = std::to_string(floor);
    r.column = std::to_string(key);
  });
}

// The best hero on sale that the gold pays for, if it would stand among the three strongest.
bool Spender::BuyHero(const Purse& purse) {
  std::vector<double> owned;
  for (const server::OwnedHero& hero : purse.heroes) owned.push_back(Strength(hero));
  std::sort(owned.rbegin(), owned.rend());
  // The bar a new hero must pass. Owned strengths of 90, 70 and 50 set it at 50; with fewer than
  // three heroes it is 0, so a positive strength is enough.
  const double third = owned.size() < 3 ? 0 : owned[2];
  const server::HeroRow* best = nullptr;
  for (const server::HeroRow& row : tables_.heroes) {
    const bool have = std::any_of(purse.heroes.begin(), purse.heroes.end(),
                                  [&](const server::OwnedHero& hero) { return hero.code == row.number; });
    if (have || row.price > purse.gold) continue;
    if (Strength(server::OwnedHero{.code = row.number}) <= third) continue;
    if (!best || row.attack > best->attack) best = &row;
  }
  if (!best) return false;
  return Send(
      [&](api::ApiCallData& r) {
        r.apiType = "SetCharacter";
        r.actionType = "1";
        r.charSeq = "0";
        r.charType = std::to_string(best->number);
        r.value = "";
      },
      &Spent::heroes);
}

bool Spender::ArrangeTeam(const Purse& purse) {
  // Below account level 3 the team is a single hero, so the others are taken out one step at a
  // time.
  const size_t size = purse.level >= 3 ? 3 : 1;
  return StepTowardsStrongest(
      purse.heroes, size, [&](const server::OwnedHero& hero) { return Strength(hero); },
      [](const server::OwnedHero& hero) { return hero.inTeam; },
      [&](const server::OwnedHero& hero, bool putIn) {
        return Send([&](api::ApiCallData& r) {
          r.apiType = "SetAttackTeam";
          r.actionType = putIn ? "1" : "2";
          r.charSeq = std::to_string(hero.seq);
        });
      });
}

bool Spender::EquipRelics(const Purse& purse) {
  return StepTowardsStrongest(
      purse.relics, size_t(tables_.relicMaxEquipped), [&](const server::OwnedRelic& relic) { return Strength(relic); },
      [](const server::OwnedRelic& relic) { return relic.equipped; },
      [&](const server::OwnedRelic& relic, bool putIn) {
        return Send([&](api::ApiCallData& r) {
          r.apiType = "SetRelicItemAction";
          r.actionType = putIn ? "2" : "3";
          r.itemSeq = std::to_string(relic.seq);
        });
      });
}

bool Spender::SpendOnce(const Purse& purse) {
  if (UpgradeHero(purse) || UpgradeRelic(purse) || ActivateRune(purse)) return true;
  const auto recruit = [&](const char* action, int64_t Spent::*account) {
    return Send(
        [&](api::ApiCallData& r) {
          r.apiType = "SetGambleAction";
          r.actionType = action;
          r.seq = "0";
        },
        account);
  };
  const auto draw = [&](const char* action, int64_t Spent::*account) {
    return Send(
        [&](api::ApiCallData& r) {
          r.apiType = "SetRelicItemAction";
          r.actionType = action;
          r.itemSeq = "0";
        },
        account);
  };
  // Tickets go before gold, and their null account keeps them out of the gold totals.
  if (purse.heroTickets > 0) return recruit("1", nullptr);
  if (purse.relicTickets > 0) return draw("8", nullptr);
  if (BuyHero(purse)) return true;
  const bool canRecruit = purse.gold >= tables_.account.recruitGold;
  const bool canDraw = purse.gold >= tables_.account.relicDrawGold;
  if (!canRecruit && !canDraw) return false;
  // When both are affordable they alternate, starting with a recruit since relicTurn_ begins
  // false. When only one is, it is taken whatever the turn, and the other kind is next in line.
  // The turn outlasts a single SpendAll.
  const bool relic = canDraw && (relicTurn_ || !canRecruit);
  relicTurn_ = !relic;
  return relic ? draw("9", &Spent::relics) : recruit("2", &Spent::recruits);
}

bool Spender::SpendAll() {
  failed_ = false;
  for (int step = 0; step < 1000 && !failed_; ++step) {
    const Purse purse = Read();
    // The order matters: a newly bought hero or relic can change which are strongest, so slots are
    // filled once spending has stopped. A successful move loops back to a fresh purse.
    if (!SpendOnce(purse) && !ArrangeTeam(purse) && !EquipRelics(purse)) break;
  }
  if (failed_) log_ << "campaign: the server refused a purchase\n";
  return !failed_;
}

}  // namespace ember::campaign
