/*
 * Keeps one player's heroes in the heroes table and holds no copy of them in memory. The list and
 * single-hero reads go through Query, which fixes the columns, the owner and the order, and adds
 * one optional condition. Team order rests on the team_time text that Join writes. The writes
 * check no game rules, so team size and level limits must be settled before the call.
 */
#include "server/Roster.h"

#include <SQLiteCpp/Statement.h>
#include <fmt/format.h>

#include <algorithm>

namespace ember::server {

// Twenty digits hold any 64-bit value, so text order equals number order: 1500 becomes
// "00000000000000001500". Negative values become 0, since a minus sign would break that order.
std::string TeamTimeText(std::int64_t micros) { return fmt::format("{:020}", std::max<std::int64_t>(micros, 0)); }

// The condition is pasted into the SQL as it stands, so it must be a fixed text from this class;
// the value itself is bound. Heroes outside the team sort with an empty time, so a join time left
// over from earlier does not disturb their order by code.
std::vector<OwnedHero> Roster::Query(const char* where, std::int64_t value) const {
  SQLite::Statement rows(
      sql_,
      fmt::format("SELECT id, code, spare, level, in_team, team_time FROM heroes "
                  "WHERE user_id = ? {} ORDER BY in_team DESC, CASE WHEN in_team = 1 THEN team_time ELSE '' END, code",
                  where));
  rows.bind(1, userId_);
  // The second placeholder exists only when a condition was given, and binding a missing one would
  // throw.
  if (where[0] != '\0') rows.bind(2, value);
  std::vector<OwnedHero> heroes;
  while (rows.executeStep()) {
    heroes.push_back({rows.getColumn(0).getInt64(), rows.getColumn(1).getInt(), rows.getColumn(2).getInt(),
                      rows.getColumn(3).getInt(), rows.getColumn(4).getInt() != 0, rows.getColumn(5).getString()});
  }
  return heroes;
}

std::vector<OwnedHero> Roster::All() const { return Query("", 0); }

std::vector<OwnedHero> Roster::Team() const { return Query("AND in_team = ?", 1); }

std::optional<OwnedHero> Roster::BySeq(std::int64_t seq) const {
  auto found = Query("AND id = ?", seq);
  if (found.empty()) return std::nullopt;
  return found.front();
}

std::optional<OwnedHero> Roster::ByCode(int code) const {
  auto found = Query("AND code = ?", code);
  if (found.empty()) return std::nullopt;
  return found.front();
}

int Roster::Count() const {
  SQLite::Statement count(sql_, "SELECT count(*) FROM heroes WHERE user_id = ?");
  count.bind(1, userId_);
  count.executeStep();
  return count.getColumn(0).getInt();
}

bool Roster::Grant(int code) {
  SQLite::Statement copy(sql_, "UPDATE heroes SET spare = min(spare + 1, 1000000) WHERE user_id = ? AND code = ?");
  copy.bind(1, userId_);
  copy.bind(2, code);
  // A changed row means the hero was already owned. With none changed, the insert below creates
  // the hero.
  if (copy.exec() > 0) return false;
  SQLite::Statement add(sql_, "INSERT INTO heroes (user_id, code) VALUES (?, ?)");
  add.bind(1, userId_);
  add.bind(2, code);
  add.exec();
  return true;
}

void Roster::SetLevel(std::int64_t seq, int level, int spare) {
  SQLite::Statement update(sql_, "UPDATE heroes SET level = ?, spare = ? WHERE id = ? AND user_id = ?");
  update.bind(1, level);
  update.bind(2, spare);
  update.bind(3, seq);
  update.bind(4, userId_);
  update.exec();
}

void Roster::Join(std::int64_t seq, std::int64_t nowMicros) {
  std::int64_t micros = nowMicros;
  // Goes one past the latest member even if the clock stood still or ran back: with now at 1000
  // and members at 1000 and 1005, the new time is 1006. Each member's time must be a number text,
  // or std::stoll throws.
  for (const auto& member : Team()) micros = std::max<std::int64_t>(micros, std::stoll(member.teamTime) + 1);
  SQLite::Statement update(sql_, "UPDATE heroes SET in_team = 1, team_time = ? WHERE id = ? AND user_id = ?");
  update.bind(1, TeamTimeText(micros));
  update.bind(2, seq);
  update.bind(3, userId_);
  update.exec();
}

// Leaves team_time in place; the next Join overwrites it.
void Roster::Leave(std::int64_t seq) {
  SQLite::Statement update(sql_, "UPDATE heroes SET in_team = 0 WHERE id = ? AND user_id = ?");
  update.bind(1, seq);
  update.bind(2, userId_);
  update.exec();
}

}  // namespace ember::server
