/*
 * Keeps the lobby's chat messages and turns server time stamps into a short clock. Replace starts
 * the list again and Append rolls it forward, both asking Holds whether a number is already there.
 * NewestSeq then names the message after which newer ones are requested.
 */
#include "ui/lobby/community/ChatWindow.h"

#include <fmt/format.h>

#include <algorithm>

#include "ui/lobby/community/Lobby.h"

namespace ember {

void ChatWindow::Replace(const std::vector<api::MailListInfo>& rows) {
  messages.clear();
  for (const api::MailListInfo& row : rows) {
    // A row without a number cannot be compared, so it is kept even beside another such row.
    if (row.seq.empty() || !Holds(row.seq)) messages.push_back(row);
  }
}

int ChatWindow::Append(const std::vector<api::MailListInfo>& rows) {
  int added = 0;
  for (const api::MailListInfo& row : rows) {
    if (!row.seq.empty() && Holds(row.seq)) continue;
    if (!messages.empty()) messages.erase(messages.begin());
    messages.push_back(row);
    ++added;
  }
  return added;
}

bool ChatWindow::Holds(const std::string& seq) const {
  return std::ranges::any_of(messages, [&](const api::MailListInfo& m) { return m.seq == seq; });
}

std::string ChatWindow::NewestSeq() const {
  if (messages.empty()) return "0";
  return messages.size() > kShown - 1 ? messages[kShown - 1].seq : messages.back().seq;
}

std::string ChatTime(const std::string& regDate, int gapSeconds) {
  const size_t space = regDate.find(' ');
  const std::string clock = space == std::string::npos ? regDate : regDate.substr(space + 1);
  if (clock.size() < 5 || clock[2] != ':') return {};
  const int hours = lobby::Number(clock.substr(0, 2)), minutes = lobby::Number(clock.substr(3, 2));
  const int seconds = clock.size() >= 8 ? lobby::Number(clock.substr(6, 2)) : 0;
  constexpr int kDay = 24 * 3600;
  // A negative remainder stays negative in C++, so a day is added before the second one: 03:10:00
  // with a gap of 32400 gives -21000, then 65400, shown as 18:10.
  const int local = ((hours * 3600 + minutes * 60 + seconds - gapSeconds) % kDay + kDay) % kDay;
  return fmt::format("{:02}:{:02}", local / 3600, local % 3600 / 60);
}

}  // namespace ember
