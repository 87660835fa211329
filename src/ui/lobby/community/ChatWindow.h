#pragma once

#include <string>
#include <vector>

#include "net/ReplyRecords.h"

namespace ember {

/// The rolling window of chat messages that the lobby keeps, oldest first. A fresh page replaces it; newer
/// messages push the oldest out, one for one, so the window keeps the size of its first page. A message the
/// window already holds (replies to overlapping requests carry the same rows) is never taken twice.
class ChatWindow {
public:
  static constexpr size_t kShown = 100;

  std::vector<api::MailListInfo> messages;

  void Replace(const std::vector<api::MailListInfo>& rows);
  /// Takes the rows not yet held; returns how many were new.
  int Append(const std::vector<api::MailListInfo>& rows);
  /// The number newer messages are asked after: the newest of the first hundred, "0" with none.
  std::string NewestSeq() const;
  bool Holds(const std::string& seq) const;
};

/// A message that the server wrote itself rather than a player: no sender to look up.
inline bool IsSystemSender(const std::string& userSeq) { return userSeq.empty() || userSeq == "0"; }

/// A server time stamp ("yyyy-MM-dd HH:mm:ss") as the device's "HH:mm", the clocks' gap taken off.
std::string ChatTime(const std::string& regDate, int gapSeconds);

}  // namespace ember
