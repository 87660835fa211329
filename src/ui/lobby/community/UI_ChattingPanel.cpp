/*
 * Runs the chat as a loop of request, reply and timer: CallChatAPI sends a record, waits for the
 * exchange, and usually arms the next poll. Replies feed the message window, from which the
 * preview and, once the panel has been opened, the pooled lines are drawn. A sent message takes
 * the same path and is followed by a fetch, so the player's own words appear only through the
 * server. Replies and sends clear the pending timers, which keeps overlapping requests from
 * leaving several polls running.
 */
#include "ui/lobby/community/UI_ChattingPanel.h"

#include <memory>

#include "core/BackButton.h"
#include "core/MainManager.h"
#include "data/DataContainer.h"
#include "data/PackedList.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "net/ApiTransport.h"
#include "net/CallApiManager.h"
#include "net/ReplyReader.h"
#include "net/ServerRecords.h"
#include "platform/Log.h"
#include "ui/lobby/community/Lobby.h"

namespace ember {

namespace {

constexpr platform::Color kSystemColor{1, 165 / 255.0f, 0, 1};
constexpr platform::Color kPlayerColor{1, 1, 1, 1};
constexpr float kBubblePadding = 24;
constexpr float kLineExtra = 64;  // the name above the bubble

// The wait holds a bare pointer, so the caller must keep the exchange alive until it is done;
// CallChatAPI does so with its shared pointer.
detail::WaitAwaiter Replied(const HttpExchange& exchange) {
  return Until([pending = &exchange] { return pending->done; });
}

/// Sets a bubble's words and grows the bubble and its line to them.
void FitBubble(Label& words, Object& bubble, Object& line) {
  const float text = std::max(words.PreferredHeight(), words.fontSize * 1.3f);
  RectTransform::Of(words.Owner()).SetHeight(text);
  const float height = text + 2 * kBubblePadding;
  RectTransform::Of(bubble).SetHeight(height);
  RectTransform::Of(line).SetHeight(height + kLineExtra);
}

}  // namespace

void ChatPrefab::Show(const api::MailListInfo& entry, bool own, const std::string& time) {
  // The copy is what OnClick_User later reads to learn whose line was pressed.
  message = entry;
  if (my_ChatObj) my_ChatObj->SetActive(own);
  if (others_ChatObj) others_ChatObj->SetActive(!own);
  const Ref<Label>& name = own ? text_Nickname_My : text_Nickname_Others;
  const Ref<Label>& words = own ? text_Chat_My : text_Chat_Others;
  const Ref<Label>& clock = own ? text_Time_My : text_Time_Others;
  const Ref<Image>& icon = own ? myIconImg : otherIconImg;
  const Ref<Object>& bubble = own ? myChatBubble : otherChatBubble;
  if (name) name->SetTypedText(entry.senderName);
  if (clock) clock->SetText(time);
  if (icon) {
    const DataContainer& data = MainManager::Instance().dataContainer();
    // An unknown hero, or one without a sprite, leaves the icon as it was.
    if (const CharacterInfo* hero = data.FindCharacterInfo(entry.representChar); hero && !hero->chrSprite.empty()) {
      icon->sprite = hero->chrSprite;
    }
  }
  if (words) {
    words->SetTypedText(entry.title);
    if (!own) words->color = IsSystemSender(entry.userSeq) ? kSystemColor : kPlayerColor;
    if (bubble) FitBubble(*words, *bubble, Owner());
  }
}

void ChatPrefab::OnClick_User() {
  const std::string& own = MainManager::Instance().records().userInfo.userSeq;
  // A system line has nobody behind it to look up.
  if (message.userSeq == own || IsSystemSender(message.userSeq)) return;
  if (chat) chat->RefreshTargetInfo(message.userSeq);
}

void UI_ChattingPanel::OnFirstFrame() { AwakeChatSystem(); }

bool UI_ChattingPanel::IsOpen() const { return all_ChattingPanel && all_ChattingPanel->ActiveSelf(); }

// Starts from "0" without asking whether the owner is active, unlike LoadFirstChatData.
void UI_ChattingPanel::AwakeChatSystem() { Fetch("0", "AwakeData"); }

void UI_ChattingPanel::InitChatSystem() {
  if (all_ChattingPanel) all_ChattingPanel->SetActive(true);
  if (BackButton* back = lobby::Back()) {
    back->SetActionBackButton_Chatting(Bind(*this, &UI_ChattingPanel::ActiveFalse_ChatPanel));
  }
  // Numbers and hides the pool once only. The flag also tells UpdateChatText that it may draw
  // lines from now on.
  if (!isInitDone) {
    for (size_t i = 0; i < chatPrefabList.size(); ++i) {
      if (!chatPrefabList[i]) continue;
      chatPrefabList[i]->chatPrefabIdx = static_cast<int>(i);
      chatPrefabList[i]->Owner().SetActive(false);
    }
    isInitDone = true;
  }
  // Draws what the window already holds, so the panel has content before the new page arrives.
  ShowLines();
  LoadFirstChatData();
}

void UI_ChattingPanel::LoadFirstChatData() {
  if (Owner().ActiveInHierarchy()) Fetch("0", "FirstData");
}

void UI_ChattingPanel::LoadChatData() {
  // Asks from the newest message held. The name "UpdateData" makes CallChatAPI append the reply;
  // any other name replaces the window.
  if (Owner().ActiveInHierarchy()) Fetch(window.NewestSeq(), "UpdateData");
}

void UI_ChattingPanel::Fetch(std::string seq, const char* sender) {
  api::ApiCallData record;
  record.apiType = "GetBoardList";
  record.boardType = "3";
  record.pageNum = "1";
  record.pageSize = "100";
  record.seq = std::move(seq);
  record.senderName = sender;
  Start(CallChatAPI(std::move(record)));
}

void UI_ChattingPanel::ArmPoll() {
  // Clearing first means that arming twice leaves one poll, counted from the later call.
  CancelInvoke();
  Invoke("Poll", kPollSeconds, [self = Ref<UI_ChattingPanel>(*this)] { self->LoadChatData(); });
}

void UI_ChattingPanel::OnClick_ChatSend() {
  lobby::ClickSound();
  // No poll runs while the message is being sent; its reply arms the next one.
  CancelInvoke();
  const std::string typed = input_Chat ? input_Chat->Text() : std::string();
  const std::string text(packed::Trim(typed));
  // Emptied before the test below, so a line of blanks is also cleared away although nothing is
  // sent.
  if (input_Chat) input_Chat->SetText("");
  if (text.find_first_not_of(' ') == std::string::npos) {
    ArmPoll();  // nothing to send; the chat goes on updating
    return;
  }
  api::ApiCallData record;
  record.apiType = "SetBoardAction";
  record.actionType = "1";
  record.boardType = "3";
  record.seq = "0";
  record.title = text;
  record.senderName = "Chat_1";
  Start(CallChatAPI(std::move(record)));
}

// The record is taken by value because the coroutine still reads it after the wait, when the
// caller's own is gone.
Routine UI_ChattingPanel::CallChatAPI(api::ApiCallData sent) {
  CallApiManager* client = lobby::Client();
  if (!client) co_return;
  // Each request keeps its own record: overlapping fetches and sends never read each other's operation.
  std::shared_ptr<HttpExchange> exchange = client->PostEnvelope(sent);
  co_await Replied(*exchange);
  // Drops any timer that another request armed during the wait, so the branch taken below alone
  // decides what comes next.
  CancelInvoke();
  if (api::IsConnectionFailure(api::RequestRoutine::CallApi, exchange->outcome)) {
    MainManager::Instance().PopupAlert(2, "0");
    ArmPoll();  // the server may be back by then
    co_return;
  }
  try {
    if (sent.apiType == "GetBoardList") {
      auto reply = api::ReadReply<api::MailList>(exchange->text);
      if (reply.result == -1) {
        platform::Log::Info("UI_ChattingPanel > Result is -1 - Start LoadFirstChatData");
        // Starts over from "0" every 2.5 seconds; the repeat ends when a reply reaches the
        // CancelInvoke above.
        InvokeRepeating("First", kPollSeconds, kPollSeconds,
                        [self = Ref<UI_ChattingPanel>(*this)] { self->LoadFirstChatData(); });
        co_return;
      }
      if (reply.result != 0) {
        ArmPoll();
        co_return;
      }
      const bool first = sent.senderName != "UpdateData";
      UpdateChatText(first, reply.listInfo);
      ShowNotices(reply.alarmData);
      // Must come last: the move takes the rows and notice flags that the two calls above still
      // read.
      MainManager::Instance().records().chatList = std::move(reply);
      ArmPoll();
    } else if (sent.apiType == "SetBoardAction") {
      auto reply = api::ReadReply<api::SetBoardAct>(exchange->text);
      if (reply.result == 0) {
        // Fetches at once instead of waiting for the poll, so the sent message soon shows.
        LoadChatData();
      } else {
        ArmPoll();
      }
    }
  } catch (const api::UnreadableReply& error) {
    platform::Log::Warning("chat reply unreadable: {}", error.what());
    ArmPoll();
  }
}

void UI_ChattingPanel::UpdateChatText(bool isFirstTime, const std::vector<api::MailListInfo>& rows) {
  if (isFirstTime) {
    window.Replace(rows);
  } else {
    window.Append(rows);
  }
  // Drawn even if the chat was never opened. Sender "Ann" with title "hi" reads "[Ann] hi"; an
  // empty window leaves the old preview standing.
  if (chatPreviewTxt && !window.messages.empty()) {
    const api::MailListInfo& newest = window.messages.back();
    chatPreviewTxt->SetTypedText("[" + newest.senderName + "] " + newest.title);
    chatPreviewTxt->color = IsSystemSender(newest.userSeq) ? kSystemColor : kPlayerColor;
  }
  // The lines exist only once the chat has been opened.
  if (isInitDone) ShowLines();
}

void UI_ChattingPanel::ShowLines() {
  const ServerRecords& records = MainManager::Instance().records();
  const std::vector<api::MailListInfo>& shown = window.messages;
  for (size_t i = 0; i < chatPrefabList.size(); ++i) {
    if (!chatPrefabList[i]) continue;
    ChatPrefab& line = *chatPrefabList[i];
    line.Owner().SetActive(i < shown.size());
    if (i >= shown.size()) continue;
    line.Show(shown[i], shown[i].userSeq == records.userInfo.userSeq,
              ChatTime(shown[i].regDate, records.iNowTimeGapSec));
  }
  if (emptyText) emptyText->SetActive(shown.empty());
}

void UI_ChattingPanel::ShowNotices(const std::string& alarmData) {
  if (!showNotices) return;
  const std::vector<std::string> flags = packed::Split(alarmData, '|');
  if (flags.size() < 2) return;  // missing flags leave the badges as they were
  // "1|0" lights the achievement badge and clears the mail badge. Anything but "0" counts as lit.
  showNotices(flags[0] != "0", flags[1] != "0");
}

void UI_ChattingPanel::OnClick_DisableChatPanel() {
  lobby::ClickSound();
  ActiveFalse_ChatPanel();
}

// Cancels no timer, so closing the panel does not by itself end the polling.
void UI_ChattingPanel::ActiveFalse_ChatPanel() {
  if (all_ChattingPanel) all_ChattingPanel->SetActive(false);
}

void UI_ChattingPanel::RefreshTargetInfo(const std::string& userSeq) {
  CallApiManager* client = lobby::Client();
  if (!client) return;
  MainManager::Instance().records().currTargetUserSeq = userSeq;
  // Unlike the chat's own requests, this one goes through the client's shared record and Chain.
  client->apiCallData.apiType = "GetUserInfoTarget";
  client->apiCallData.targetUserSeq = userSeq;
  client->apiCallData.senderName.clear();
  client->Chain();
}

}  // namespace ember
