/*
 * Shows two server boards, mail and news, in one pool of lines, with mailState telling which is on
 * view. Opening the box or a tab draws the rows held in the server records and asks the server for
 * news rows or mail. Pressing a line copies its row into the reused detail pop-up, whose buttons
 * send requests back through the box. Requests only fill the client's shared record and chain it;
 * the lists are redrawn through the MailScreen methods. The back key is handed from box to pop-up
 * and back again.
 */
#include "ui/lobby/community/UI_MailBox.h"

#include "core/BackButton.h"
#include "core/MainManager.h"
#include "data/PackedList.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "net/CallApiManager.h"
#include "net/ServerRecords.h"
#include "ui/lobby/community/Lobby.h"

namespace ember {

namespace {

void Show(const Ref<Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

ServerRecords& Records() { return MainManager::Instance().records(); }

}  // namespace

void MailInfo::Pressed() {
  if (mailBox) mailBox->OnClick_Mail(*this);
}

void UI_MailBox::OnCreate() { lobby::Register(UIManager::Slot::Mail, *this); }

void UI_MailBox::Init_UI_MailBox() {
  Enable_MailBox(false);
  Show(NoticeText, false);
}

void UI_MailBox::Enable_MailBox(bool isOn) {
  Show(all_MailBox, isOn);
  if (!isOn) return;
  if (BackButton* back = lobby::Back()) {
    back->mainState = BackButton::MainState::NotMainHome;
    back->SetActionBackButton(Bind(*this, &UI_MailBox::ActiveFalse_MailBox));
  }
}

void UI_MailBox::Open() {
  Enable_MailBox(true);
  // The mail board's reply always fills the lines with mail, so the box opens on the mail tab.
  if (ShowsNews()) OnClick_MailContainer();
  // Until the reply comes, the box shows the mail already held.
  CallAPIMailList();
}

void UI_MailBox::AskBoard(const char* board, const char* pageSize, const char* sender) {
  CallApiManager* client = lobby::Client();
  if (!client) return;
  // Other screens fill this same record, so each field the request relies on is written before
  // Chain.
  api::ApiCallData& record = client->apiCallData;
  record.apiType = "GetBoardList";
  record.boardType = board;
  record.pageNum = "1";
  record.pageSize = pageSize;
  record.seq = "0";
  record.senderName = sender;
  client->Chain();
}

void UI_MailBox::CallAPIMailList() { AskBoard("1", "100", "Mail"); }
void UI_MailBox::CallAPINewsList() { AskBoard("2", "30", "News"); }

// Only sends: neither the list nor the pop-up is touched here, so a refused action leaves both as
// they were.
void UI_MailBox::SendBoardAction(const char* actionType, const std::string& seq, const char* sender) {
  lobby::ClickSound();
  CallApiManager* client = lobby::Client();
  if (!client) return;
  api::ApiCallData& record = client->apiCallData;
  record.apiType = "SetBoardAction";
  record.actionType = actionType;
  record.boardType = "1";
  record.seq = seq;
  record.title = "0";
  record.senderName = sender;
  client->Chain();
}

// The actions on all mail pass "0" where those on one mail pass its number.
void UI_MailBox::OnClick_ReceiveAll() { SendBoardAction("5", "0", "Mail_5"); }
void UI_MailBox::OnClick_DeleteAll() { SendBoardAction("6", "0", "Mail_6"); }

void UI_MailBox::Fill(const std::vector<api::MailListInfo>& rows) {
  for (size_t i = 0; i < mailInfoList.size(); ++i) {
    if (!mailInfoList[i]) continue;
    MailInfo& line = *mailInfoList[i];
    line.Owner().SetActive(i < rows.size());
    if (i >= rows.size()) continue;
    // The line keeps its own copy, so pressing it does not depend on the record list. Rows beyond
    // the pool's size are not shown.
    line.row = rows[i];
    if (line.titleTxt) line.titleTxt->SetText(rows[i].title);
    if (line.btnImg) line.btnImg->color = rows[i].rewardItemYN == "1" ? newColor : oldColor;
  }
}

void UI_MailBox::RefreshMailList() {
  const std::vector<api::MailListInfo>& rows = Records().mailList.listInfo;
  Show(NoticeText, rows.empty());
  // Both tabs share the lines, so each refresh also hides the other tab's notice, or it would stay
  // over the new list.
  Show(NewsNoticeText, false);
  Fill(rows);
}

void UI_MailBox::RefreshNewsList() {
  const std::vector<api::MailListInfo>& rows = Records().newsList.listInfo;
  Show(NoticeText, false);
  Show(NewsNoticeText, rows.empty());
  Fill(rows);
}

void UI_MailBox::ButtonMailStateUpdate() {
  Show(receiveAllBtn, true);
  Show(deleteAllBtn, !ShowsNews());
}

void UI_MailBox::OnClick_MailContainer() {
  lobby::ClickSound();
  Show(newsOnBtn, false);
  Show(mailOffBtn, false);
  Show(mailOnBtn, true);
  Show(newsOffBtn, true);
  // Set before ButtonMailStateUpdate, which reads it to decide whether the delete-all button
  // shows.
  mailState = MailState::BasicMail;
  RefreshMailList();
  ButtonMailStateUpdate();
}

void UI_MailBox::OnClick_NewsContainer() {
  lobby::ClickSound();
  Show(mailOnBtn, false);
  Show(newsOffBtn, false);
  Show(newsOnBtn, true);
  Show(mailOffBtn, true);
  mailState = MailState::Notification;
  // Draws the news already held first; the request below brings newer rows.
  RefreshNewsList();
  ButtonMailStateUpdate();
  // The news board is kept fresh from the news tab, not only at login.
  CallAPINewsList();
}

void UI_MailBox::OnClick_Mail(const MailInfo& line) {
  lobby::ClickSound();
  if (!popMailDetail) return;
  PopMailDetail& detail = *popMailDetail;
  detail.RefreshMailDetail(line.row);
  detail.Owner().SetActive(true);
  // The pop-up is reused and would otherwise open where the last text was left.
  if (detail.scroll) detail.scroll->ScrollToTop();
  // RefreshMailDetail does not touch the delete button for news without a waiting reward, so one
  // left visible by an earlier mail is hidden here.
  if (ShowsNews()) Show(detail.deleteBtn, false);
  // Back now closes the pop-up first. ActiveFalse_PopupMail then gives the key back to the box,
  // and the box gives it to the quit question.
  if (BackButton* back = lobby::Back()) back->SetActionBackButton(Bind(detail, &PopMailDetail::ActiveFalse_PopupMail));
}

void UI_MailBox::ClickButton_Close() {
  lobby::ClickSound();
  Enable_MailBox(false);
}

void UI_MailBox::ActiveFalse_MailBox() {
  Enable_MailBox(false);
  // Enable_MailBox(false) leaves the back key alone; without this it would go on calling the
  // closed box.
  if (BackButton* back = lobby::Back()) back->SetActionBackButton(exitQuestion);
}

api::MailListInfo* UI_MailBox::CurrentMail() {
  // Points at the pop-up's copy, so a change made through it does not reach the row in the mail
  // list. Null means no mail is held.
  return popMailDetail && popMailDetail->hasMail ? &popMailDetail->currMailInfo : nullptr;
}

void UI_MailBox::ClearCurrentMail() {
  if (!popMailDetail) return;
  popMailDetail->hasMail = false;
  popMailDetail->currMailInfo = {};
}

void UI_MailBox::RefreshMailDetail(const api::MailListInfo& mail) {
  if (popMailDetail) popMailDetail->RefreshMailDetail(mail);
}

void UI_MailBox::CloseMailDetail() {
  if (popMailDetail) popMailDetail->OnClick_CloseBtn();
}

void PopMailDetail::RefreshMailDetail(const api::MailListInfo& mail) {
  currMailInfo = mail;
  hasMail = true;
  // The slots are reused, so all are hidden before the rewards of this mail switch theirs on.
  for (RewardItemInfo& entry : rewardItemInfoList) Show(entry.itemObj, false);
  if (titleTxt) titleTxt->SetText(mail.title);
  if (contentTxt) contentTxt->SetText(mail.content);
  const ImageContainer& images = MainManager::Instance().tables->imageContainer;
  const std::vector<std::string> pieces = packed::Split(mail.rewardItem, '|');
  // "3_50|7" shows item 3 with amount "50" in the first slot and item 7 with a blank amount in the
  // second. An empty piece leaves its slot hidden, and pieces beyond the tenth are dropped.
  for (size_t i = 0; i < pieces.size() && i < rewardItemInfoList.size(); ++i) {
    if (pieces[i].empty()) continue;
    const std::vector<std::string> pair = packed::Split(pieces[i], '_');
    RewardItemInfo& entry = rewardItemInfoList[i];
    Show(entry.itemObj, true);
    if (const ImageContainer::ItemImage* item = images.FindItemImage(lobby::Number(pair[0])); item && entry.itemIcon) {
      entry.itemIcon->sprite = item->itemSprite;
    }
    if (entry.itemAmountTxt) entry.itemAmountTxt->SetText(pair.size() > 1 ? pair[1] : std::string());
  }
  const bool waiting = mail.rewardItemYN == "1";
  Show(receiveBtn, waiting);
  // A mail whose reward is still waiting offers receiving only, so it cannot be deleted from here
  // before that.
  if (waiting) {
    Show(deleteBtn, false);
  } else if (!(mailBox && mailBox->ShowsNews())) {
    Show(deleteBtn, true);
  }
}

void PopMailDetail::OnClick_ReceiveBtn() {
  // Leaves the pop-up open; closing it is a separate call, CloseMailDetail.
  if (mailBox) mailBox->SendBoardActionFor("4", currMailInfo.seq, "Mail_4");
}

void PopMailDetail::OnClick_DeleteBtn() {
  if (mailBox) mailBox->SendBoardActionFor("2", currMailInfo.seq, "Mail_2");
}

void PopMailDetail::OnClick_CloseBtn() {
  lobby::ClickSound();
  Owner().SetActive(false);
}

void PopMailDetail::ActiveFalse_PopupMail() {
  Owner().SetActive(false);
  if (BackButton* back = lobby::Back()) back->SetActionBackButton(Bind(*mailBox, &UI_MailBox::ActiveFalse_MailBox));
}

}  // namespace ember
