#pragma once

#include <functional>
#include <vector>

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "net/ApiCallData.h"
#include "ui/lobby/community/ChatWindow.h"

namespace ember {

class UI_ChattingPanel;

/// One line of the chat: the own layout on the right or another player's on the left, each a bubble that fits
/// its wrapped words. Pressing another player's line opens their record.
class ChatPrefab : public Behaviour<ChatPrefab> {
public:
  int chatPrefabIdx = 0;
  Ref<Object> my_ChatObj, others_ChatObj;
  Ref<Label> text_Nickname_My, text_Chat_My, text_Time_My, text_Nickname_Others, text_Chat_Others, text_Time_Others;
  Ref<Image> myIconImg, otherIconImg;
  Ref<Object> myChatBubble, otherChatBubble;
  api::MailListInfo message;
  Ref<UI_ChattingPanel> chat;

  /// Shows a message, on the own layout when `own`.
  void Show(const api::MailListInfo& entry, bool own, const std::string& time);
  void OnClick_User();
};

/// The lobby's chat room: a page of messages fetched at the lobby's start, then newer ones every 2.5 seconds
/// into a rolling window, shown in a pool of 100 lines while the panel is open and as a one-line preview in
/// the lobby always. The same replies carry the home page's notice flags. It sends its own requests (each keeps
/// the operation and sender it was sent with) and recovers by polling: whatever fails, the next fetch is armed.
class UI_ChattingPanel : public Behaviour<UI_ChattingPanel> {
public:
  static constexpr float kPollSeconds = 2.5f;

  Ref<Object> all_ChattingPanel, emptyText;
  std::vector<Ref<ChatPrefab>> chatPrefabList;
  Ref<InputField> input_Chat;
  Ref<Label> chatPreviewTxt;
  bool isInitDone = false;
  ChatWindow window;
  /// Switches the home page's and the menu bar's badges: new achievements, new mail. Set by the lobby.
  std::function<void(bool achieve, bool mail)> showNotices;

  void AwakeChatSystem();
  void InitChatSystem();
  void LoadFirstChatData();
  void LoadChatData();
  void OnClick_ChatSend();
  void OnClick_DisableChatPanel();
  void ActiveFalse_ChatPanel();
  /// Asks for the record of the player who wrote a line.
  void RefreshTargetInfo(const std::string& userSeq);
  bool IsOpen() const;

  void OnFirstFrame() override;

private:
  Routine CallChatAPI(api::ApiCallData sent);
  void Fetch(std::string seq, const char* sender);
  void UpdateChatText(bool isFirstTime, const std::vector<api::MailListInfo>& rows);
  void ShowLines();
  void ShowNotices(const std::string& alarmData);
  /// Polls again in a while; what a failure leads to, so the chat never stops for good.
  void ArmPoll();
};

}  // namespace ember
