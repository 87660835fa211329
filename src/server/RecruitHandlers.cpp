/*
 * Runs the recruiting game. Actions 1 and 2 pay with a ticket or gold and deal three cards with
 * one won; actions 3 and 4 buy the second and third card of that stored set. The set is kept per
 * player between requests, and its won bits decide which action is open. Payment comes before any
 * hero is granted, and set and account are saved at the end.
 */
#include <SQLiteCpp/Statement.h>
#include <fmt/format.h>

#include <bit>

#include "server/Draws.h"
#include "server/Handlers.h"
#include "server/Player.h"
#include "server/ResultCode.h"
#include "server/Roster.h"

namespace ember::server {
namespace {

/// The three cards of a player's current recruiting set and which of them were won.
struct RecruitSet {
  std::array<int, 3> cards{};
  unsigned won = 0;  // bit i: card i won

  int WonCount() const { return std::popcount(won); }
  int IndexOf(int code) const {
    for (int i = 0; i < 3; ++i) {
      if (cards[static_cast<std::size_t>(i)] == code) return i;
    }
    return -1;
  }
};

// A player without a set and a set whose text does not parse as three integers both come back
// empty, which actions 3 and 4 refuse.
std::optional<RecruitSet> LoadSet(SQLite::Database& sql, std::int64_t userId) {
  SQLite::Statement row(sql, "SELECT cards, won FROM recruit_sets WHERE user_id = ?");
  row.bind(1, userId);
  if (!row.executeStep()) return std::nullopt;
  RecruitSet set;
  if (std::sscanf(row.getColumn(0).getString().c_str(), "%d,%d,%d", &set.cards[0], &set.cards[1], &set.cards[2]) != 3) {
    return std::nullopt;
  }
  set.won = static_cast<unsigned>(row.getColumn(1).getInt());
  return set;
}

void SaveSet(SQLite::Database& sql, std::int64_t userId, const RecruitSet& set) {
  SQLite::Statement save(sql,
                         "INSERT INTO recruit_sets (user_id, cards, won) VALUES (?, ?, ?) ON CONFLICT (user_id) DO "
                         "UPDATE SET cards = excluded.cards, won = excluded.won");
  save.bind(1, userId);
  save.bind(2, fmt::format("{},{},{}", set.cards[0], set.cards[1], set.cards[2]));
  save.bind(3, static_cast<int>(set.won));
  save.exec();
}

// A hero by the tier weights, skipping those in `excluded` and, when asked, those the player owns.
int DrawHero(Call& call, const std::vector<int>& excluded, const Roster* unownedOf) {
  // One weight is pushed per hero, skipped ones included as 0, so that the drawn index points at
  // the right row of the hero table. A tier without a configured weight also gets 0.
  std::vector<int> weights;
  for (const auto& hero : call.tables.heroes) {
    const bool skip = std::find(excluded.begin(), excluded.end(), hero.number) != excluded.end() ||
                      (unownedOf && unownedOf->Owns(hero.number));
    const auto weight = call.tables.account.recruitWeight.find(hero.tier);
    weights.push_back(skip || weight == call.tables.account.recruitWeight.end() ? 0 : weight->second);
  }
  const int index = PickWeighted(call.random, weights);
  // 0 stands for no hero, which Deal checks for the winner.
  return index < 0 ? 0 : call.tables.heroes[static_cast<std::size_t>(index)].number;
}

// Three distinct heroes, one of them won. The very first recruit always wins a hero the player lacks.
RecruitSet Deal(Call& call, const Roster& roster, bool firstRecruit) {
  int winner = DrawHero(call, {}, firstRecruit ? &roster : nullptr);
  // A first recruit by a player who already owns every hero that can be drawn finds none, so the
  // draw is repeated without that condition.
  if (winner == 0) winner = DrawHero(call, {}, nullptr);
  const int second = DrawHero(call, {winner}, nullptr);
  const int third = DrawHero(call, {winner, second}, nullptr);
  RecruitSet set;
  const auto slot = static_cast<std::size_t>(call.random.Below(3));
  set.cards = {second, third, winner};
  // Moves the winner to the random slot: slot 0 turns second, third, winner into winner, third,
  // second, and slot 2 leaves the order as it is. The won bit below must use the same slot.
  std::swap(set.cards[slot], set.cards[2]);
  set.won = 1u << slot;
  return set;
}

void WriteCards(const RecruitSet& set, const GameTables& tables, Reply& reply) {
  Reply list = Reply::array();
  for (std::size_t i = 0; i < 3; ++i) {
    const HeroRow* hero = tables.FindHero(set.cards[i]);
    list.push_back(
        Reply{{"data", fmt::format("{}|{}|{}", set.cards[i], hero ? hero->tier : 1, (set.won >> i) & 1u ? 1 : 0)}});
  }
  reply["list"] = std::move(list);
}

void SetGambleAction(Call& call, Reply& reply) {
  const int action = call.Action();
  Player player(call.sql, call.tables, call.userId, call.now);
  Roster roster(call.sql, call.userId);
  const auto& prices = call.tables.account;
  std::optional<RecruitSet> set = LoadSet(call.sql, call.userId);

  if (action == 1 || action == 2) {
    if (action == 1) {
      player.SpendHeroTicket();
    } else {
      player.SpendGold(prices.recruitGold);
    }
    // The recruit counter is read here before it is raised further down, so 0 marks the very first
    // deal.
    set = Deal(call, roster, player.record().recruits == 0);
    // A fresh set has a single won bit, and its position is the index of the winning card.
    roster.Grant(set->cards[static_cast<std::size_t>(std::countr_zero(set->won))]);
  } else if (action == 3 || action == 4) {
    const int code = static_cast<int>(call.Int("seq", 0, 100000));
    const int index = set ? set->IndexOf(code) : -1;
    if (index < 0) throw ApiError(Result::NotAllowed, "the hero is not a card of the current set");
    const bool won = (set->won >> index) & 1u;
    // Cards that must already be won: action 3 needs one and action 4 needs two.
    const int before = action == 3 ? 1 : 2;
    // If action 3 arrives again for a card it already won, two cards are won and the reply is sent
    // again without a second payment, grant or count.
    if (won && set->WonCount() == before + 1) {
      WriteCards(*set, call.tables, reply);  // a repeat of an accepted draw
      return;
    }
    if (won || set->WonCount() != before) throw ApiError(Result::NotAllowed, "that draw is not open now");
    // Throws when the gold is short, before the card is marked or the hero granted.
    player.SpendGold(action == 3 ? prices.recruitMore : prices.recruitLast);
    set->won |= 1u << index;
    roster.Grant(code);
  } else {
    throw ApiError(Result::UnknownAction, "unknown recruit action");
  }
  // Every accepted draw counts, so a deal followed by both extra cards adds 3.
  player.record().recruits = AddCapped(player.record().recruits, 1);
  SaveSet(call.sql, call.userId, *set);
  player.Save();
  WriteCards(*set, call.tables, reply);
}

}  // namespace

void AddRecruitHandlers(ApiRouter& router) { router.Add("SetGambleAction", SetGambleAction); }

}  // namespace ember::server
