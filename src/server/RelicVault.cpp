/*
 * Reads and writes one player's rows in the relics table, with one prepared statement per call and
 * nothing cached, so each read sees the writes before it. Every statement is bound to the user id,
 * so another player's seq finds or changes nothing. The setters check no game rules; slots, top
 * upgrade and spare copies are the caller's to check first.
 */
#include "server/RelicVault.h"

#include <SQLiteCpp/Statement.h>

namespace ember::server {
namespace {

// Reads columns by position, so both SELECTs that feed it must keep the order id, code, upgrade,
// spare, equipped.
OwnedRelic ReadRelic(SQLite::Statement& row) {
  return {row.getColumn(0).getInt64(), row.getColumn(1).getInt(), row.getColumn(2).getInt(), row.getColumn(3).getInt(),
          row.getColumn(4).getInt() != 0};
}

}  // namespace

std::vector<OwnedRelic> RelicVault::All() const {
  SQLite::Statement rows(sql_, "SELECT id, code, upgrade, spare, equipped FROM relics WHERE user_id = ? ORDER BY id");
  rows.bind(1, userId_);
  std::vector<OwnedRelic> relics;
  while (rows.executeStep()) relics.push_back(ReadRelic(rows));
  return relics;
}

std::optional<OwnedRelic> RelicVault::BySeq(std::int64_t seq) const {
  SQLite::Statement row(sql_, "SELECT id, code, upgrade, spare, equipped FROM relics WHERE user_id = ? AND id = ?");
  row.bind(1, userId_);
  row.bind(2, seq);
  if (!row.executeStep()) return std::nullopt;
  return ReadRelic(row);
}

int RelicVault::EquippedCount() const {
  SQLite::Statement count(sql_, "SELECT count(*) FROM relics WHERE user_id = ? AND equipped = 1");
  count.bind(1, userId_);
  // A count gives one row even for a player without relics, so the step needs no check.
  count.executeStep();
  return count.getColumn(0).getInt();
}

// The conflict clause needs a unique key on user_id and code. The first draw inserts a row, and
// later ones raise only spare, which stops at 1000000, so seq, upgrade and equipped stay as they
// were.
void RelicVault::Grant(int code) {
  SQLite::Statement add(sql_,
                        "INSERT INTO relics (user_id, code) VALUES (?, ?) ON CONFLICT (user_id, code) DO UPDATE "
                        "SET spare = min(spare + 1, 1000000)");
  add.bind(1, userId_);
  add.bind(2, code);
  add.exec();
}

void RelicVault::SetEquipped(std::int64_t seq, bool equipped) {
  SQLite::Statement update(sql_, "UPDATE relics SET equipped = ? WHERE user_id = ? AND id = ?");
  update.bind(1, equipped ? 1 : 0);
  update.bind(2, userId_);
  update.bind(3, seq);
  update.exec();
}

void RelicVault::SetUpgrade(std::int64_t seq, int upgrade, int spare) {
  SQLite::Statement update(sql_, "UPDATE relics SET upgrade = ?, spare = ? WHERE user_id = ? AND id = ?");
  update.bind(1, upgrade);
  update.bind(2, spare);
  update.bind(3, userId_);
  update.bind(4, seq);
  update.exec();
}

}  // namespace ember::server
