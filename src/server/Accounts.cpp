/*
 * Creates accounts and keeps the table that ties device ids to them. A device id is hashed on both
 * writing and lookup, so the two must go on using the same hash. CreateAccount binds the device
 * last, once the player, hero and mail exist.
 */
#include "server/Accounts.h"

#include <SQLiteCpp/Statement.h>
#include <fmt/format.h>

#include "server/Mailbox.h"
#include "server/Player.h"
#include "server/Roster.h"
#include "server/Secrets.h"

namespace ember::server {

std::int64_t CreateAccount(SQLite::Database& sql, const GameTables& tables, RandomSource& random,
                           std::int64_t nowMicros, const std::string& deviceId) {
  // Whole seconds, rounded down: 2'500'000 microseconds give 2. Joining the team below takes the
  // full microseconds.
  const std::int64_t now = nowMicros / 1'000'000;
  const std::string nickname = tables.account.nicknamePrefix + random.Text(5, "0123456789");
  const std::int64_t id = Player::Create(sql, tables, now, nickname);

  Roster roster(sql, id);
  roster.Grant(tables.account.startHero);
  // The grant above has to come first, as the result is dereferenced unchecked.
  const auto hero = roster.ByCode(tables.account.startHero);
  roster.SetLevel(hero->seq, 1, tables.account.startHeroSpareCopies);
  roster.Join(hero->seq, nowMicros);

  Mailbox(sql, id).Send("welcome", tables.welcome.rewards, now);
  BindDevice(sql, deviceId, id);
  return id;
}

// Zero stands for no account, so no real account may have that id.
std::int64_t FindAccountByDevice(SQLite::Database& sql, const std::string& deviceId) {
  SQLite::Statement find(sql, "SELECT user_id FROM devices WHERE hash = ?");
  find.bind(1, HashSecret(deviceId));
  return find.executeStep() ? find.getColumn(0).getInt64() : 0;
}

// The conflict clause needs a unique hash column. Other devices bound to the account keep their
// rows, so several can share it.
void BindDevice(SQLite::Database& sql, const std::string& deviceId, std::int64_t userId) {
  SQLite::Statement bind(sql,
                         "INSERT INTO devices (hash, user_id) VALUES (?, ?) ON CONFLICT (hash) DO UPDATE SET "
                         "user_id = excluded.user_id");
  bind.bind(1, HashSecret(deviceId));
  bind.bind(2, userId);
  bind.exec();
}

}  // namespace ember::server
