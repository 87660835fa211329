#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "net/ReplyRecords.h"
#include "net/ReplyScreens.h"
#include "platform/Color.h"

namespace ember {

class UI_MailBox;

/// One line of the mail box: a copy of its board row, its title and its button's look.
class MailInfo : public Behaviour<MailInfo> {
public:
  api::MailListInfo row;
  Ref<Label> titleTxt;
  Ref<Image> btnImg;
  Ref<UI_MailBox> mailBox;

  void Pressed();
};

/// The detail pop-up of one mail or news item: its words, up to ten rewards, and the receive or delete button.
class PopMailDetail : public Behaviour<PopMailDetail> {
public:
  struct RewardItemInfo {
    Ref<Object> itemObj;
    Ref<Image> itemIcon;
    Ref<Label> itemAmountTxt;
  };
  static constexpr int kRewards = 10;

  Ref<Label> titleTxt, contentTxt;
  Ref<Object> receiveBtn, deleteBtn;
  Ref<ScrollView> scroll;
  std::array<RewardItemInfo, kRewards> rewardItemInfoList;
  Ref<UI_MailBox> mailBox;
  api::MailListInfo currMailInfo;
  bool hasMail = false;

  void RefreshMailDetail(const api::MailListInfo& mail);
  void OnClick_ReceiveBtn();
  void OnClick_DeleteBtn();
  void OnClick_CloseBtn();
  void ActiveFalse_PopupMail();
};

/// The lobby's mail box: the player's mail and the game's news, two boards of the server, in one list of lines.
/// A mail opens in the detail pop-up to be read, received or deleted; all mail can be received or deleted at
/// once. Every change goes to the server first, and the list changes only when the reply says so.
class UI_MailBox : public Behaviour<UI_MailBox>, public MailScreen {
public:
  enum class MailState { BasicMail = 0, Notification = 1 };

  Ref<Object> all_MailBox, NoticeText, NewsNoticeText;
  std::vector<Ref<MailInfo>> mailInfoList;
  Ref<Object> mailOnBtn, mailOffBtn, newsOnBtn, newsOffBtn, receiveAllBtn, deleteAllBtn;
  Ref<PopMailDetail> popMailDetail;
  /// A mail with rewards waiting stands out; the others are dimmed.
  platform::Color newColor{1, 1, 1, 1};
  platform::Color oldColor{0.6f, 0.6f, 0.66f, 1};
  MailState mailState = MailState::BasicMail;

  void Init_UI_MailBox();
  void Enable_MailBox(bool isOn);
  /// The home page's mail button: opens the box on the mail tab and asks for the mail.
  void Open();
  void CallAPIMailList();
  void CallAPINewsList();
  void OnClick_MailContainer();
  void OnClick_NewsContainer();
  void OnClick_Mail(const MailInfo& line);
  void OnClick_ReceiveAll();
  void OnClick_DeleteAll();
  void ClickButton_Close();
  void ActiveFalse_MailBox();
  /// The detail pop-up's receive and delete requests for one mail.
  void SendBoardActionFor(const char* actionType, const std::string& seq, const char* sender) {
    SendBoardAction(actionType, seq, sender);
  }
  /// Where the back key goes once the box is closed: the lobby's quit question, set by the lobby.
  std::function<void()> exitQuestion;

  // What the reply handlers ask of it.
  bool ShowsNews() const override { return mailState == MailState::Notification; }
  void RefreshMailList() override;
  void RefreshNewsList() override;
  api::MailListInfo* CurrentMail() override;
  void ClearCurrentMail() override;
  void RefreshMailDetail(const api::MailListInfo& mail) override;
  void CloseMailDetail() override;

  void OnCreate() override;

private:
  void Fill(const std::vector<api::MailListInfo>& rows);
  void ButtonMailStateUpdate();
  void SendBoardAction(const char* actionType, const std::string& seq, const char* sender);
  void AskBoard(const char* board, const char* pageSize, const char* sender);
};

}  // namespace ember
