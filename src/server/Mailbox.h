#pragma once

#include <SQLiteCpp/Database.h>

#include <cstdint>
#include <string>
#include <vector>

#include "server/GameTables.h"

namespace ember::server {

/// One mail of a player. Its words come from the mail table in the player's language when it is read.
struct Mail {
  std::int64_t seq = 0;
  std::string kind;  // the mail table entry
  std::vector<ItemAmount> rewards;
  int state = 0;  // 0 no rewards, 1 rewards waiting, 2 received
  std::int64_t created = 0;
};

/// A player's mail box: at most 100 mails of at most ten rewards, each reward received once.
class Mailbox {
public:
  static constexpr int kCapacity = 100;
  static constexpr std::size_t kMaxRewards = 10;

  Mailbox(SQLite::Database& sql, std::int64_t userId) : sql_(sql), userId_(userId) {}

  /// Newest first, at most kCapacity.
  std::vector<Mail> List() const;
  std::optional<Mail> Find(std::int64_t seq) const;
  bool HasWaiting() const;
  /// Sends a mail; when the box is full the oldest mails without waiting rewards make room.
  void Send(const std::string& kind, const std::vector<ItemAmount>& rewards, std::int64_t now);
  void MarkReceived(std::int64_t seq);
  void Delete(std::int64_t seq);
  void DeleteReceived();

private:
  SQLite::Database& sql_;
  std::int64_t userId_;
};

}  // namespace ember::server
