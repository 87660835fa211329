/*
 * Applies the server's replies about mail and news to the shared records, then refreshes the mail
 * screen if there is one. Handle picks the reader by the operation that was sent, and each reader
 * stops unless the client accepts the result. The sent record also decides what changes: boardType
 * picks the list and senderName picks the action. Actions that collect rewards or clear out
 * collected mails end by chaining a user info request.
 */
#include <algorithm>

#include "data/PackedList.h"
#include "net/CallApiManager.h"
#include "net/ReplyHandlers.h"
#include "net/ReplyReader.h"
#include "net/ReplyScreens.h"
#include "net/ServerRecords.h"

namespace ember {

namespace {

using api::ApiCallData;

void RefreshMailList(MailScreen* mail) {
  // Callers pass on the screen unchecked, so a null one is settled here.
  if (!mail) return;
  if (mail->ShowsNews()) {
    mail->RefreshNewsList();
  } else {
    mail->RefreshMailList();
  }
}

void OnBoardList(CallApiManager& client, const ApiCallData& sent, std::string_view text) {
  auto reply = api::ReadReply<api::MailList>(text);
  if (!client.Accept(sent, reply.result)) return;
  ApiServices& s = client.Services();
  if (sent.boardType == "1") {
    s.records->mailList = std::move(reply);
    if (MailScreen* mail = s.screens->Mail()) mail->RefreshMailList();
  } else if (sent.boardType == "2") {
    s.records->newsList = std::move(reply);
    // News that arrives while the screen shows something else is stored without a redraw.
    if (MailScreen* mail = s.screens->Mail(); mail && mail->ShowsNews()) mail->RefreshNewsList();
  }
}

/// Receive all: adds up each waiting mail's rewards by code, in the order the codes first appear. A reward that
/// does not read leaves every mail and total as it was.
void ReceiveAll(ServerRecords& records) {
  std::map<std::string, int> totals;
  std::vector<std::string> keys;
  // Work goes on in copies, so a throw while reading an amount leaves the records untouched.
  std::vector<api::MailListInfo> rows = records.mailList.listInfo;
  for (api::MailListInfo& row : rows) {
    if (row.rewardItemYN != "1") continue;
    for (const std::string& entry : packed::Split(row.rewardItem, '|')) {
      const std::vector<std::string> pair = packed::Split(entry, '_');
      const int amount = packed::Int(packed::Field(pair, 1));
      // try_emplace keeps a total that already exists. Rewards "a_5|b_1" and then "a_3" end as a =
      // 8 and b = 1.
      auto [total, isNew] = totals.try_emplace(packed::Field(pair, 0), 0);
      // The map sorts its codes, so this list alone keeps the order of first appearance.
      if (isNew) keys.push_back(total->first);
      total->second += amount;
    }
    // "1" marks a reward still waiting and "2" one that has been received; the "Mail_6" action
    // later removes the "2" rows.
    row.rewardItemYN = "2";
  }
  // Nothing is read from here on, so totals, keys and rows change together.
  records.dicMailAllGet = std::move(totals);
  records.mailGetAllKeys = std::move(keys);
  records.mailList.listInfo = std::move(rows);
}

void OnBoardAction(CallApiManager& client, const ApiCallData& sent, std::string_view text) {
  auto reply = api::ReadReply<api::SetBoardAct>(text);
  if (!client.Accept(sent, reply.result)) return;
  ApiServices& s = client.Services();
  ServerRecords& records = *s.records;
  MailScreen* mail = s.screens->Mail();
  std::vector<api::MailListInfo>& rows = records.mailList.listInfo;
  const std::string& sender = sent.senderName;
  if (sender == "Mail_4") {
    // A null result covers both no screen and no open mail; the list refresh and the chained
    // request still run.
    api::MailListInfo* open = mail ? mail->CurrentMail() : nullptr;
    if (open) {
      open->rewardItemYN = "2";
      // The list's own row too, or the mail would be offered again.
      for (api::MailListInfo& row : rows) {
        if (row.seq == open->seq) row.rewardItemYN = "2";
      }
      mail->RefreshMailDetail(*open);
    }
    RefreshMailList(mail);
    client.ChainUserInfo("AfterMailReceive");
  } else if (sender == "Mail_2") {
    if (api::MailListInfo* open = mail ? mail->CurrentMail() : nullptr) {
      const std::string seq = open->seq;
      auto row = std::ranges::find(rows, seq, &api::MailListInfo::seq);
      // The list may no longer hold this mail, and erasing end() would be undefined.
      if (row != rows.end()) rows.erase(row);
      mail->ClearCurrentMail();
    }
    RefreshMailList(mail);
    if (mail) mail->CloseMailDetail();
  } else if (sender == "Mail_6") {
    // Mails without the "2" mark stay, including those whose reward is still waiting.
    std::erase_if(rows, [](const api::MailListInfo& row) { return row.rewardItemYN == "2"; });
    RefreshMailList(mail);
    client.ChainUserInfo("AfterMailReceive");
  } else if (sender == "Mail_5") {
    // Must run before the refresh, which would otherwise draw the rows as still waiting.
    ReceiveAll(records);
    RefreshMailList(mail);
    client.ChainUserInfo("AfterMailReceive");
  }
}

}  // namespace

// Any other operation is ignored, without reading the text.
void BoardReplies::Handle(CallApiManager& client, const ApiCallData& sent, std::string_view text) {
  if (sent.apiType == "GetBoardList") return OnBoardList(client, sent, text);
  if (sent.apiType == "SetBoardAction") return OnBoardAction(client, sent, text);
}

}  // namespace ember
