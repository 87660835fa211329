/*
 * Keeps one player's mails as database rows, with the rewards packed into a single text column.
 * Each statement filters by the user id given to the constructor, so another player's mail id
 * matches nothing. A mail starts in state 1 when it carries rewards and in state 0 otherwise, and
 * MarkReceived moves it from 1 to 2.
 */
#include "server/Mailbox.h"

#include <SQLiteCpp/Statement.h>

#include "server/Packing.h"

namespace ember::server {
namespace {

// Reads by position, so the SELECT lists in List and Find must keep this column order.
Mail ReadMail(SQLite::Statement& row) {
  return {row.getColumn(0).getInt64(), row.getColumn(1).getString(), UnpackItems(row.getColumn(2).getString()),
          row.getColumn(3).getInt(), row.getColumn(4).getInt64()};
}

}  // namespace

std::vector<Mail> Mailbox::List() const {
  SQLite::Statement rows(sql_,
                         "SELECT id, template, rewards, state, created FROM mail WHERE user_id = ? "
                         "ORDER BY id DESC LIMIT ?");
  rows.bind(1, userId_);
  rows.bind(2, kCapacity);
  std::vector<Mail> mails;
  while (rows.executeStep()) mails.push_back(ReadMail(rows));
  return mails;
}

std::optional<Mail> Mailbox::Find(std::int64_t seq) const {
  SQLite::Statement row(sql_, "SELECT id, template, rewards, state, created FROM mail WHERE user_id = ? AND id = ?");
  row.bind(1, userId_);
  row.bind(2, seq);
  if (!row.executeStep()) return std::nullopt;
  return ReadMail(row);
}

bool Mailbox::HasWaiting() const {
  SQLite::Statement row(sql_, "SELECT 1 FROM mail WHERE user_id = ? AND state = 1 LIMIT 1");
  row.bind(1, userId_);
  return row.executeStep();
}

void Mailbox::Send(const std::string& kind, const std::vector<ItemAmount>& rewards, std::int64_t now) {
  std::vector<ItemAmount> kept = rewards;
  // Twelve rewards are cut to the first ten; the state below is set from what remains.
  if (kept.size() > kMaxRewards) kept.resize(kMaxRewards);
  // Runs before the insert, hence the + 1: with 100 mails, 100 - 100 + 1 deletes one. With 40 the
  // sum is -59, and max turns it into 0, because SQLite takes a negative LIMIT as no limit and
  // would delete every mail without waiting rewards. Mails in state 1 are passed over.
  SQLite::Statement make_room(sql_,
                              "DELETE FROM mail WHERE id IN (SELECT id FROM mail WHERE user_id = ? AND state <> 1 "
                              "ORDER BY id LIMIT max(0, (SELECT count(*) FROM mail WHERE user_id = ?) - ? + 1))");
  make_room.bind(1, userId_);
  make_room.bind(2, userId_);
  make_room.bind(3, kCapacity);
  make_room.exec();
  SQLite::Statement add(sql_, "INSERT INTO mail (user_id, template, rewards, state, created) VALUES (?, ?, ?, ?, ?)");
  add.bind(1, userId_);
  add.bind(2, kind);
  add.bind(3, PackItems(kept));
  add.bind(4, kept.empty() ? 0 : 1);
  add.bind(5, now);
  add.exec();
}

void Mailbox::MarkReceived(std::int64_t seq) {
  // The condition on state 1 makes a second call change nothing and leaves a mail without rewards
  // in state 0.
  SQLite::Statement update(sql_, "UPDATE mail SET state = 2 WHERE user_id = ? AND id = ? AND state = 1");
  update.bind(1, userId_);
  update.bind(2, seq);
  update.exec();
}

// Deletes in any state, so rewards still waiting are lost with the mail.
void Mailbox::Delete(std::int64_t seq) {
  SQLite::Statement erase(sql_, "DELETE FROM mail WHERE user_id = ? AND id = ?");
  erase.bind(1, userId_);
  erase.bind(2, seq);
  erase.exec();
}

void Mailbox::DeleteReceived() {
  SQLite::Statement erase(sql_, "DELETE FROM mail WHERE user_id = ? AND state = 2");
  erase.bind(1, userId_);
  erase.exec();
}

}  // namespace ember::server
