/*
 * Lists a player's mail, the news and the chat room as rows of one shape, and carries out the
 * actions on chat and mail. GetBoardList picks a row builder by board number, and BoardRow gives
 * the rows of all three builders the same keys. SetBoardAction sends a chat message down its own
 * path through SendChat, while the mail actions share one Player and one Mailbox and end in a
 * single save. Rewards reach the player through Receive, whose result is packed into the reply.
 */
#include <SQLiteCpp/Statement.h>

#include <algorithm>

#include "server/Handlers.h"
#include "server/Mailbox.h"
#include "server/Packing.h"
#include "server/Player.h"
#include "server/Quests.h"
#include "server/ResultCode.h"

namespace ember::server {
namespace {

constexpr int kChatPage = 100;
constexpr int kChatKept = 10000;

Reply BoardRow(std::int64_t seq, const char* type, const std::string& title, const std::string& content,
               const std::string& date, const char* rewardState, const std::string& rewards, const std::string& sender,
               const std::string& userSeq, const std::string& picture) {
  return Reply{{"seq", std::to_string(seq)},
               {"type", type},
               {"title", title},
               {"content", content},
               {"regDate", date},
               {"rewardItemYN", rewardState},
               {"rewardItem", rewards},
               {"veiwYN", "1"},
               {"senderName", sender},
               {"messageType", "0"},
               {"userSeq", userSeq},
               {"chatType", "0"},
               {"helperPoint", "0"},
               {"representChar", picture}};
}

Reply MailRows(Call& call, const PlayerRecord& player) {
  Reply rows = Reply::array();
  for (const auto& mail : Mailbox(call.sql, player.id).List()) {
    const bool welcome = mail.kind == "welcome";
    // State 1 is the one Receive still pays; any state other than 1 and 2 is sent as 0.
    const char* state = mail.state == 1 ? "1" : mail.state == 2 ? "2" : "0";
    rows.push_back(BoardRow(mail.seq, "1", welcome ? call.tables.welcome.title.In(player.language) : mail.kind,
                            welcome ? call.tables.welcome.content.In(player.language) : "", LocalTimeText(mail.created),
                            state, PackItems(mail.rewards), "Emberguard", "", "0"));
  }
  return rows;
}

Reply NewsRows(Call& call, const PlayerRecord& player, std::int64_t pageSize) {
  Reply rows = Reply::array();
  for (const auto& news : call.tables.news) {
    // A page size of 0 still yields a row, since max(0, 1) is 1.
    if (static_cast<std::int64_t>(rows.size()) >= std::max<std::int64_t>(pageSize, 1)) break;
    rows.push_back(BoardRow(news.seq, "2", news.title.In(player.language), news.content.In(player.language), news.date,
                            "0", "", "Emberguard", "", "0"));
  }
  return rows;
}

// The room's greeting is kept once, in English, for every reader: each reads it in their own language.
std::string SystemChatText(const GameTables& tables, const std::string& kept, const std::string& language) {
  // Whole texts are compared, so a kept greeting is translated only while the tables hold the same
  // wording; anything else is returned as kept.
  const LocalText& greeting = tables.chatGreeting;
  return kept == greeting.en || kept == greeting.ko ? greeting.In(language) : kept;
}

// Oldest first. Seq 0 asks for the last page, any other seq only for newer rows. Rows of players the caller
// blocked are left out; system rows carry an empty user.
Reply ChatRows(Call& call, const PlayerRecord& player, std::int64_t after) {
  // System rows have a NULL user, and in SQL NULL NOT IN a non-empty list is not true, so without
  // the first test a caller who blocked somebody would lose them.
  const char* hidden = "(c.user_id IS NULL OR c.user_id NOT IN (SELECT target FROM blocks WHERE user_id = ?1))";
  // Both queries must select the same six columns in the same order, as the loop below reads them
  // by position. The first takes the newest 100 in descending order and turns them round; the
  // second takes the oldest 100 after the given seq, so a reader 250 rows behind catches up in
  // three calls.
  const std::string query =
      after == 0 ? fmt::format(
                       "SELECT * FROM (SELECT c.id, c.user_id, c.nickname, c.represent_char, c.text, "
                       "c.created FROM chat c WHERE {} ORDER BY c.id DESC LIMIT ?2) ORDER BY id",
                       hidden)
                 : fmt::format(
                       "SELECT c.id, c.user_id, c.nickname, c.represent_char, c.text, c.created FROM chat c "
                       "WHERE c.id > ?3 AND {} ORDER BY c.id LIMIT ?2",
                       hidden);
  SQLite::Statement rows(call.sql, query);
  rows.bind(1, call.userId);
  rows.bind(2, kChatPage);
  // The first query has no ?3, and binding a parameter that a statement lacks raises an error.
  if (after != 0) rows.bind(3, after);
  Reply list = Reply::array();
  while (rows.executeStep()) {
    const bool system = rows.getColumn(1).isNull();
    const std::string text = rows.getColumn(4).getString();
    list.push_back(BoardRow(
        rows.getColumn(0).getInt64(), "3", system ? SystemChatText(call.tables, text, player.language) : text, "",
        LocalTimeText(rows.getColumn(5).getInt64()), "0", "", rows.getColumn(2).getString(),
        system ? "" : std::to_string(rows.getColumn(1).getInt64()), std::to_string(rows.getColumn(3).getInt64())));
  }
  return list;
}

void GetBoardList(Call& call, Reply& reply) {
  const auto board = call.Int("boardType", 0, 99);
  Player player(call.sql, call.tables, call.userId, call.now);
  const PlayerRecord& p = player.record();
  Reply rows;
  switch (board) {
    case 1: rows = MailRows(call, p); break;
    case 2: rows = NewsRows(call, p, call.Int("pageSize", 0, 1'000'000)); break;
    case 3: rows = ChatRows(call, p, call.Int("seq", 0, INT64_MAX)); break;
    default: throw ApiError(Result::UnknownAction, "unknown board");
  }
  // Counted before the rows are moved into the reply, because the moved-from value no longer holds
  // them.
  reply["rowCount"] = rows.size();
  const bool quests = AnyQuestClaimable(call.sql, call.tables, p);
  const bool mail = Mailbox(call.sql, p.id).HasWaiting();
  reply["alarmData"] = fmt::format("{}|{}", quests ? 1 : 0, mail ? 1 : 0);
  reply["listInfo"] = std::move(rows);
}

void SendChat(Call& call) {
  const auto& limits = call.tables.account;
  // The extra 64 characters leave room for surrounding spaces, which are trimmed before the real
  // limit is applied.
  std::string text = call.Text("title", static_cast<std::size_t>(limits.chatMaxLength) + 64);
  const auto first = text.find_first_not_of(' ');
  // For "  hi " the first letter is at 2 and the last at 3, so the length is 3 - 2 + 1 = 2.
  text = first == std::string::npos ? std::string{} : text.substr(first, text.find_last_not_of(' ') - first + 1);
  if (text.empty() || CharacterCount(text) > static_cast<std::size_t>(limits.chatMaxLength)) {
    throw ApiError(Result::BadRequest, "a chat message needs 1 to the limit of characters");
  }
  // Asked only after the text has passed, so a malformed message is refused without touching the
  // limiter.
  if (!call.limiter.Allow(call.userId, "chat", 5, 10, call.now) ||
      !call.limiter.Allow(call.userId, "chat-minute", 20, 60, call.now)) {
    throw ApiError(Result::RateLimited, "too many chat messages");
  }
  const Player player(call.sql, call.tables, call.userId, call.now);
  SQLite::Statement add(call.sql,
                        "INSERT INTO chat (user_id, nickname, represent_char, text, created) VALUES (?, ?, ?, ?, ?)");
  add.bind(1, call.userId);
  // Nickname and picture are copied into the row, and ChatRows reads them from there rather than
  // from users.
  add.bind(2, player.record().nickname);
  add.bind(3, player.record().representChar);
  add.bind(4, text);
  add.bind(5, call.now);
  add.exec();
  // The room keeps its recent history only; older rows go as new ones come.
  SQLite::Statement prune(call.sql, "DELETE FROM chat WHERE id <= ? - ?");
  // The row id must be read before any other insert on this connection. A new id of 10050 deletes
  // ids up to 50 and keeps 51 to 10050.
  prune.bind(1, call.sql.getLastInsertRowid());
  prune.bind(2, kChatKept);
  prune.exec();
}

// A mail seq that names another player's mail is refused; one that is gone already is a harmless repeat.
std::optional<Mail> OwnMail(Call& call, Mailbox& box, std::int64_t seq) {
  if (auto mail = box.Find(seq)) return mail;
  // The caller's box did not find the seq, so this looks it up without regard to owner: a hit
  // means somebody else's mail, no hit means it is gone and the caller does nothing.
  SQLite::Statement other(call.sql, "SELECT 1 FROM mail WHERE id = ?");
  other.bind(1, seq);
  if (other.executeStep()) throw ApiError(Result::NotOwned, "not the caller's mail");
  return std::nullopt;
}

// Mail in any state but 1 gives an empty list, so a repeated claim pays nothing and adds nothing
// to the reply.
std::vector<ItemAmount> Receive(Player& player, Mailbox& box, const Mail& mail) {
  if (mail.state != 1) return {};
  for (const auto& item : mail.rewards) player.Grant(item);
  box.MarkReceived(mail.seq);
  return mail.rewards;
}

void SetBoardAction(Call& call, Reply& reply) {
  const int action = call.Action();
  if (action == 1) {
    SendChat(call);
    reply["rewardItem"] = "";
    return;
  }
  Player player(call.sql, call.tables, call.userId, call.now);
  Mailbox box(call.sql, call.userId);
  std::vector<ItemAmount> received;
  switch (action) {
    case 2:
      if (const auto mail = OwnMail(call, box, call.Int("seq", 1, INT64_MAX))) box.Delete(mail->seq);
      break;
    case 4:
      if (const auto mail = OwnMail(call, box, call.Int("seq", 1, INT64_MAX))) received = Receive(player, box, *mail);
      break;
    case 5:
      for (const auto& mail : box.List()) {
        for (const auto& item : Receive(player, box, mail)) received.push_back(item);
      }
      break;
    case 6: box.DeleteReceived(); break;
    default: throw ApiError(Result::UnknownAction, "unknown board action");
  }
  player.Save();
  reply["rewardItem"] = PackItems(received);
}

}  // namespace

void AddBoardHandlers(ApiRouter& router) {
  router.Add("GetBoardList", GetBoardList);
  router.Add("SetBoardAction", SetBoardAction);
}

}  // namespace ember::server
