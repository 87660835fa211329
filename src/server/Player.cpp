/*
 * Turns a users row into an in-memory account and back. The constructor reads the row into a
 * snapshot and a working copy, then adds the food earned since the last stamp. The spend, take,
 * add and grant methods change just the working copy, so nothing reaches the database until Save
 * compares the two, writes the row and moves the player between ranking buckets. Spending throws
 * before it changes anything, while additions saturate through AddCapped.
 */
#include "server/Player.h"

#include <SQLiteCpp/Statement.h>

#include <fmt/format.h>

#include <algorithm>

#include "server/ResultCode.h"

namespace ember::server {
namespace {

// ReadRecord takes these columns by position, so a column added, dropped or moved here needs the
// same change there, at the same place.
constexpr const char* kColumns =
    "id, nickname, nickname_changes, level, exp, gold, food, food_max, food_stamp, hero_tickets, relic_tickets, "
    "rune_points, stage, stage_level, progress, progress_time, infinite_best, infinite_time, main_event, "
    "represent_char, language, ad_421, ad_422, recruits, team_changes, ad_goods, shop_buys, created";

// Each next() call reads one column and steps on, which makes the order of these assignments part
// of the logic: swapping two lines would swap their values without an error.
PlayerRecord ReadRecord(SQLite::Statement& row) {
  PlayerRecord r;
  int c = 0;
  const auto next = [&] { return row.getColumn(c++); };
  r.id = next().getInt64();
  r.nickname = next().getString();
  r.nicknameChanges = next().getInt64();
  r.level = next().getInt64();
  r.exp = next().getInt64();
  r.gold = next().getInt64();
  r.food = next().getInt64();
  r.foodMax = next().getInt64();
  r.foodStamp = next().getInt64();
  r.heroTickets = next().getInt64();
  r.relicTickets = next().getInt64();
  r.runePoints = next().getInt64();
  r.stage = next().getInt64();
  r.stageLevel = next().getInt64();
  r.progress = next().getInt64();
  r.progressTime = next().getInt64();
  r.infiniteBest = next().getInt64();
  r.infiniteTime = next().getInt64();
  r.mainEvent = next().getString();
  r.representChar = next().getInt64();
  r.language = next().getString();
  r.ad421 = next().getInt64();
  r.ad422 = next().getInt64();
  r.recruits = next().getInt64();
  r.teamChanges = next().getInt64();
  r.adGoods = next().getInt64();
  r.shopBuys = next().getInt64();
  r.created = next().getInt64();
  return r;
}

// Moves one player between the buckets of a ranking count table.
void MoveRankCount(SQLite::Database& sql, const char* table, const char* column, std::int64_t from, std::int64_t to) {
  // Equal scores mean the player stays in the same bucket, so a Save that changed only gold or
  // food costs no ranking writes.
  if (from == to) return;
  SQLite::Statement leave(sql, fmt::format("UPDATE {} SET players = players - 1 WHERE {} = ?", table, column));
  leave.bind(1, from);
  leave.exec();
  // The first player to reach a score creates its bucket with 1; later ones add to it. A bucket
  // that everybody has left stays behind with 0 players, which adds nothing to a sum.
  SQLite::Statement enter(sql, fmt::format("INSERT INTO {} ({}, players) VALUES (?, 1) ON CONFLICT ({}) DO UPDATE "
                                           "SET players = players + 1",
                                           table, column, column));
  enter.bind(1, to);
  enter.exec();
}

}  // namespace

// The amount is clamped before the addition, so even an extreme 64-bit amount cannot overflow the
// sum. With a balance of 1,999,999,990, adding 50 gives 2,000,000,000; with a balance of 30,
// adding -50 gives 0.
std::int64_t AddCapped(std::int64_t balance, std::int64_t amount) {
  return std::clamp<std::int64_t>(balance + std::clamp<std::int64_t>(amount, -kMaxBalance, kMaxBalance), 0,
                                  kMaxBalance);
}

Player::Player(SQLite::Database& sql, const GameTables& tables, std::int64_t id, std::int64_t now)
    : sql_(sql), tables_(tables), now_(now) {
  SQLite::Statement row(sql_, fmt::format("SELECT {} FROM users WHERE id = ?", kColumns));
  row.bind(1, id);
  if (!row.executeStep()) throw ApiError(Result::NotFound, "no such player");
  // The snapshot is taken before food regenerates, so that Save sees regenerated food as a change
  // and writes it.
  before_ = ReadRecord(row);
  record_ = before_;
  RegenerateFood(now);
}

bool Player::Exists(SQLite::Database& sql, std::int64_t id) {
  SQLite::Statement row(sql, "SELECT 1 FROM users WHERE id = ?");
  row.bind(1, id);
  return row.executeStep();
}

// Columns left out of the INSERT, such as progress and infinite_best, take the defaults of the
// table. The food clock starts at the moment of creation.
std::int64_t Player::Create(SQLite::Database& sql, const GameTables& tables, std::int64_t now,
                            const std::string& nickname) {
  const auto& a = tables.account;
  SQLite::Statement insert(
      sql,
      "INSERT INTO users (nickname, level, gold, food, food_max, food_stamp, hero_tickets, "
      "relic_tickets, rune_points, represent_char, created) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
  int c = 1;
  insert.bind(c++, nickname);
  insert.bind(c++, a.startLevel);
  insert.bind(c++, a.startGold);
  insert.bind(c++, a.startFood);
  insert.bind(c++, a.startFoodMax);
  insert.bind(c++, now);
  insert.bind(c++, a.startHeroTickets);
  insert.bind(c++, a.startRelicTickets);
  insert.bind(c++, a.startRunePoints);
  insert.bind(c++, a.startRepresentChar);
  insert.bind(c++, now);
  insert.exec();
  // The id has to be read before the ranking counts move, because their INSERT may change the
  // connection's last rowid.
  const std::int64_t id = sql.getLastInsertRowid();
  // A new account has no bucket to leave: -1 matches no real score, so the UPDATE finds nothing to
  // lower and bucket 0 gains one player.
  MoveRankCount(sql, "rank_stage", "progress", -1, 0);
  MoveRankCount(sql, "rank_infinite", "seconds", -1, 0);
  return id;
}

// Adds one food per full step since the stamp, up to the maximum. A clock that stands at or before
// the stamp changes nothing.
void Player::RegenerateFood(std::int64_t now) {
  auto& r = record_;
  // While food is full the clock of regeneration stands; taking food starts it (TakeFood).
  if (r.food >= r.foodMax || now <= r.foodStamp) return;
  const std::int64_t step = tables_.account.foodRegenSeconds;
  const std::int64_t gained = (now - r.foodStamp) / step;
  if (gained <= 0) return;
  r.food = std::min(r.foodMax, r.food + gained);
  // The stamp moves by whole steps and not to now, so a part-finished step is kept. With a step of
  // 600, a stamp of 1000 and now at 2500, two food are gained, the stamp becomes 2200 and 300
  // seconds still count.
  r.foodStamp += gained * step;
}

void Player::SpendGold(std::int64_t amount) {
  // A negative amount is refused too, since subtracting it would add gold.
  if (amount < 0 || record_.gold < amount) throw ApiError(Result::NotEnough, "not enough gold");
  record_.gold -= amount;
}

void Player::SpendHeroTicket() {
  if (record_.heroTickets < 1) throw ApiError(Result::NotEnough, "no hero ticket");
  --record_.heroTickets;
}

void Player::SpendRelicTicket() {
  if (record_.relicTickets < 1) throw ApiError(Result::NotEnough, "no relic ticket");
  --record_.relicTickets;
}

void Player::SpendRunePoints(std::int64_t amount) {
  if (amount < 0 || record_.runePoints < amount) throw ApiError(Result::NotEnough, "not enough rune points");
  record_.runePoints -= amount;
}

void Player::TakeFood() {
  if (record_.food <= 0) return;
  // This has to be tested before the decrement. Going from 5 of 5 to 4 starts the clock now; going
  // from 4 to 3 leaves the running step alone.
  if (record_.food >= record_.foodMax) record_.foodStamp = now_;
  --record_.food;
}

void Player::AddGold(std::int64_t amount) { record_.gold = AddCapped(record_.gold, amount); }

// Turns experience into levels one at a time, paying the reward for each. With 100 per level, 80
// held and 250 gained, 330 becomes three levels and 30 left over.
void Player::AddExperience(std::int64_t amount) {
  const auto& a = tables_.account;
  auto& r = record_;
  r.exp = AddCapped(r.exp, amount);
  while (r.exp >= a.expPerLevel && r.level < a.maxLevel) {
    r.exp -= a.expPerLevel;
    ++r.level;
    AddGold(a.levelUpGold);
    r.runePoints = AddCapped(r.runePoints, a.levelUpRunePoints);
  }
  // At the top level the remainder stops one short of a full step, so the loop has nothing to
  // convert on the next gain.
  if (r.level >= a.maxLevel) r.exp = std::min<std::int64_t>(r.exp, a.expPerLevel - 1);
}

void Player::Grant(const ItemAmount& item) {
  auto& r = record_;
  // Codes 21 and 22 feed the same balance, as do 31 and 32.
  switch (item.code) {
    case 1: AddGold(item.amount); break;
    case 11:
      // Food from goods and mail may go above the maximum, as a gift should.
      r.food = AddCapped(r.food, item.amount);
      break;
    case 21:
    case 22: r.heroTickets = AddCapped(r.heroTickets, item.amount); break;
    case 31:
    case 32: r.relicTickets = AddCapped(r.relicTickets, item.amount); break;
    case 111: r.runePoints = AddCapped(r.runePoints, item.amount); break;
    default: break;
  }
}

void Player::Save() {
  auto& r = record_;
  if (r == before_) return;  // reads stay reads: nothing to write or sync
  SQLite::Statement update(
      sql_,
      "UPDATE users SET nickname = ?, nickname_changes = ?, level = ?, exp = ?, gold = ?, food = ?, food_max = ?, "
      "food_stamp = ?, hero_tickets = ?, relic_tickets = ?, rune_points = ?, stage = ?, stage_level = ?, "
      "progress = ?, progress_time = ?, infinite_best = ?, infinite_time = ?, main_event = ?, represent_char = ?, "
      "language = ?, ad_421 = ?, ad_422 = ?, recruits = ?, team_changes = ?, ad_goods = ?, shop_buys = ? "
      "WHERE id = ?");
  // Binding follows the order of the SET list, with the id last. The two text columns, mainEvent
  // and language, split the integers into separate loops.
  int c = 1;
  update.bind(c++, r.nickname);
  for (const std::int64_t value :
       {r.nicknameChanges, r.level, r.exp, r.gold, r.food, r.foodMax, r.foodStamp, r.heroTickets, r.relicTickets,
        r.runePoints, r.stage, r.stageLevel, r.progress, r.progressTime, r.infiniteBest, r.infiniteTime}) {
    update.bind(c++, value);
  }
  update.bind(c++, r.mainEvent);
  update.bind(c++, r.representChar);
  update.bind(c++, r.language);
  for (const std::int64_t value : {r.ad421, r.ad422, r.recruits, r.teamChanges, r.adGoods, r.shopBuys}) {
    update.bind(c++, value);
  }
  update.bind(c++, r.id);
  update.exec();
  // Both moves compare with the snapshot, so they must run before it is replaced; replacing it
  // then keeps a second Save from moving the player again.
  MoveRankCount(sql_, "rank_stage", "progress", before_.progress, r.progress);
  MoveRankCount(sql_, "rank_infinite", "seconds", before_.infiniteBest, r.infiniteBest);
  before_ = r;
}

}  // namespace ember::server
