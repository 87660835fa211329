/*
 * Writes a player's gold straight into the running server's database, finding the row by userSeq;
 * its own connection waits up to 5000 ms for a lock.
 */
#include "ServerFixture.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

namespace ember::server {

void ServerFixture::SetGold(const TestPlayer& player, int gold) {
  const int userId = std::stoi(UserInfo(player).at("userSeq").get<std::string>());
  SQLite::Database sql((folder.path() / "game.db").string(), SQLite::OPEN_READWRITE);
  sql.setBusyTimeout(5000);
  SQLite::Statement update(sql, "UPDATE users SET gold = ? WHERE id = ?");
  update.bind(1, gold);
  update.bind(2, userId);
  update.exec();
}

}  // namespace ember::server
