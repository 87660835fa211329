/*
 * Plays the mailbox against scripted server replies: opening a tab sends a board request, the test
 * answers it, and the screen is then read for its lines, notices and buttons. Receiving and
 * deleting share one operation, SetBoardAction, so each such request is answered before the next
 * is looked for. The checks cover the visible widgets as well as the records that the reply
 * handlers change.
 */
#include <gtest/gtest.h>

#include "RankingFixture.h"
#include "core/BackButton.h"
#include "net/ServerRecords.h"
#include "ui/lobby/community/UI_MailBox.h"

namespace ember {
namespace {

// The first mail still holds its reward (rewardItemYN "1"), the second has been taken ("2"). A
// reward is a list of code_amount pairs split by '|', so "11_500|1_2000" fills two item slots and
// leaves the third hidden.
constexpr const char* kBoard =
    R"({"result":0,"listInfo":[{"seq":"5","title":"Gift","rewardItemYN":"1","rewardItem":"11_500|1_2000"},)"
    R"({"seq":"6","title":"Read","rewardItemYN":"2","rewardItem":"1_10"}]})";

// Counts active lines rather than the list's length, since a hidden line stays in the list.
int ShownLines(const UI_MailBox& box) {
  int shown = 0;
  for (const Ref<MailInfo>& line : box.mailInfoList) shown += line->Owner().ActiveSelf() ? 1 : 0;
  return shown;
}

TEST(Mail, EmptyBoxesSaySoEachInItsOwnWords) {
  testing_ui::CommunityWorld w;
  UI_MailBox& box = *w.screens.mail;
  box.Open();
  w.Answer("GetBoardList", R"({"result":0,"listInfo":[]})");
  EXPECT_TRUE(box.NoticeText->ActiveSelf());
  EXPECT_EQ(ShownLines(box), 0);
  box.OnClick_NewsContainer();
  // The news tab asks for its own board, and says when there is none.
  EXPECT_NE(w.Open("GetBoardList").body.find("\"boardType\":2"), std::string::npos);
  w.Answer("GetBoardList", R"({"result":0,"listInfo":[]})");
  EXPECT_FALSE(box.NoticeText->ActiveSelf());
  EXPECT_TRUE(box.NewsNoticeText->ActiveSelf());
  EXPECT_FALSE(box.deleteAllBtn->ActiveSelf());
  EXPECT_TRUE(box.receiveAllBtn->ActiveSelf());
}

TEST(Mail, AMailIsReceivedOnceAndThenOffersOnlyToBeDeleted) {
  testing_ui::CommunityWorld w;
  UI_MailBox& box = *w.screens.mail;
  PopMailDetail& detail = *box.popMailDetail;
  box.Open();
  w.Answer("GetBoardList", kBoard);
  ASSERT_EQ(ShownLines(box), 2);
  box.OnClick_Mail(*box.mailInfoList[0]);
  EXPECT_TRUE(detail.receiveBtn->ActiveSelf());
  EXPECT_FALSE(detail.deleteBtn->ActiveSelf());
  EXPECT_TRUE(detail.rewardItemInfoList[1].itemObj->ActiveSelf());
  EXPECT_EQ(detail.rewardItemInfoList[1].itemAmountTxt->VisibleText(), "2000");
  EXPECT_FALSE(detail.rewardItemInfoList[2].itemObj->ActiveSelf());

  detail.OnClick_ReceiveBtn();
  // The body is read before the answer, because Open finds only requests that are still
  // unanswered.
  const std::string body = w.Open("SetBoardAction").body;
  EXPECT_NE(body.find("\"actionType\":4"), std::string::npos) << body;
  EXPECT_NE(body.find("\"seq\":5"), std::string::npos) << body;
  w.Answer("SetBoardAction", R"({"result":0})");
  EXPECT_FALSE(detail.receiveBtn->ActiveSelf());
  EXPECT_TRUE(detail.deleteBtn->ActiveSelf());
  // No new board is answered in between, so the change from "1" to "2" comes from handling the
  // action's own reply.
  EXPECT_EQ(w.mm->records().mailList.listInfo[0].rewardItemYN, "2");
  EXPECT_EQ(box.mailInfoList[0]->btnImg->color.r, box.oldColor.r);
  EXPECT_TRUE(w.HasOpen("GetUserInfo"));

  detail.OnClick_DeleteBtn();
  // The receive request is already done, so this answer reaches the delete request.
  w.Answer("SetBoardAction", R"({"result":0})");
  EXPECT_FALSE(detail.Owner().ActiveSelf());
  // Two lines were shown; the deleted one goes and the other stays.
  EXPECT_EQ(ShownLines(box), 1);
}

TEST(Mail, ReceivingAllMarksEveryWaitingMailOnce) {
  testing_ui::CommunityWorld w;
  UI_MailBox& box = *w.screens.mail;
  box.Open();
  w.Answer("GetBoardList", kBoard);
  box.OnClick_ReceiveAll();
  w.Answer("SetBoardAction", R"({"result":0})");
  for (const api::MailListInfo& row : w.mm->records().mailList.listInfo) EXPECT_EQ(row.rewardItemYN, "2");
  // Totals are kept by item code and count only the mail that was waiting. Had the taken mail's
  // "1_10" been added, code 1 would stand at 2010.
  EXPECT_EQ((w.mm->records().dicMailAllGet), (std::map<std::string, int>{{"11", 500}, {"1", 2000}}));
}

TEST(Mail, TheBackKeyClosesTheDetailThenTheBox) {
  testing_ui::CommunityWorld w;
  UI_MailBox& box = *w.screens.mail;
  BackButton& back = *w.mm->backButton;
  box.Open();
  w.Answer("GetBoardList", kBoard);
  box.OnClick_Mail(*box.mailInfoList[1]);
  back.backButtonAction();
  EXPECT_FALSE(box.popMailDetail->Owner().ActiveSelf());
  EXPECT_TRUE(box.all_MailBox->ActiveSelf());
  // The second press finds no detail open and so closes the box itself.
  back.backButtonAction();
  EXPECT_FALSE(box.all_MailBox->ActiveSelf());
}

}  // namespace
}  // namespace ember
