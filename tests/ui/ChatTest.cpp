/*
 * Checks the chat without a server: first the message window and the clock conversion alone, then
 * the chat panel in a CommunityWorld whose requests stay open until a test answers them. Row and
 * Page make the same kind of lines, once as structs and once as a server reply. Since the test
 * hands over the replies and moves time on itself, it can reorder, lose or garble them and then
 * see whether polling goes on.
 */
#include <gtest/gtest.h>

#include "RankingFixture.h"
#include "engine/ui/InputField.h"
#include "net/ServerRecords.h"
#include "ui/lobby/community/ChatWindow.h"
#include "ui/lobby/community/UI_ChattingPanel.h"

namespace ember {
namespace {

api::MailListInfo Row(int seq, std::string userSeq = "9") {
  api::MailListInfo row;
  row.seq = std::to_string(seq);
  row.userSeq = std::move(userSeq);
  row.senderName = "P" + row.seq;
  row.title = "line " + row.seq;
  return row;
}

// An empty list gives a valid reply with no rows, which stands for a poll that found nothing new.
std::string Page(std::initializer_list<int> seqs, std::string alarm = "0|0") {
  std::string rows;
  for (int seq : seqs) {
    if (!rows.empty()) rows += ",";
    rows += fmt::format(R"({{"seq":"{0}","userSeq":"9","senderName":"P{0}","title":"line {0}",)"
                        R"("regDate":"2026-12-29 12:00:00"}})",
                        seq);
  }
  return fmt::format(R"({{"result":0,"alarmData":"{}","listInfo":[{}]}})", alarm, rows);
}

std::vector<std::string> Seqs(const ChatWindow& window) {
  std::vector<std::string> seqs;
  for (const api::MailListInfo& m : window.messages) seqs.push_back(m.seq);
  return seqs;
}

TEST(ChatWindow, NewerMessagesPushTheOldestOutAndRowsAlreadyHeldAreSkipped) {
  ChatWindow window;
  window.Replace({Row(1), Row(2), Row(3)});
  // The window is expected to keep its three rows: two new ones come in, so 1 and 2 drop out. The
  // result is the number of rows really added.
  EXPECT_EQ(window.Append({Row(4), Row(5)}), 2);
  EXPECT_EQ(Seqs(window), (std::vector<std::string>{"3", "4", "5"}));
  // The same rows again, as two overlapping polls bring them: nothing doubles, nothing vanishes.
  EXPECT_EQ(window.Append({Row(4), Row(5)}), 0);
  EXPECT_EQ(Seqs(window), (std::vector<std::string>{"3", "4", "5"}));
  EXPECT_EQ(window.NewestSeq(), "5");
  // An empty window reports "0", the same number the first request of the panel is expected to
  // carry.
  EXPECT_EQ(ChatWindow{}.NewestSeq(), "0");
  ChatWindow empty;
  empty.Append({Row(7)});
  EXPECT_EQ(Seqs(empty), (std::vector<std::string>{"7"}));
}

TEST(ChatWindow, ServerTimesReadOnTheDevicesClock) {
  // The gap is in seconds and is taken off the stamp: 00:30 less 3600 falls on 23:30 of the day
  // before, and 23:59:59 less -1 rolls over to 00:00. A stamp that cannot be read gives an empty
  // text.
  struct Case {
    const char* stamp;
    int gap;
    const char* shown;
  } cases[] = {{"2026-12-29 12:00:00", 3600, "11:00"},
               {"2026-12-29 00:30:00", 3600, "23:30"},
               {"2026-12-29 23:59:59", -1, "00:00"},
               {"garbage", 0, ""}};
  for (const Case& c : cases) EXPECT_EQ(ChatTime(c.stamp, c.gap), c.shown) << c.stamp;
}

TEST(Chat, ThePreviewFollowsFromTheStartAndTheLinesWaitForTheFirstOpening) {
  testing_ui::CommunityWorld w;
  UI_ChattingPanel& chat = *w.screens.chat;
  std::vector<std::pair<bool, bool>> notices;
  chat.showNotices = [&](bool achieve, bool mail) { notices.emplace_back(achieve, mail); };
  EXPECT_NE(w.Open("GetBoardList").body.find("\"seq\":0"), std::string::npos);
  w.Answer("GetBoardList", Page({1, 2, 3}, "0|3"));
  EXPECT_EQ(chat.chatPreviewTxt->VisibleText(), "[P3] line 3");
  // The alarm "0|3" becomes (false, true): each number is reduced to whether it is above zero,
  // with mail second.
  EXPECT_EQ(notices, (std::vector<std::pair<bool, bool>>{{false, true}}));
  for (const Ref<ChatPrefab>& line : chat.chatPrefabList) EXPECT_FALSE(line->Owner().ActiveSelf());

  chat.InitChatSystem();
  EXPECT_TRUE(chat.chatPrefabList[0]->Owner().ActiveSelf());
  EXPECT_EQ(chat.chatPrefabList[0]->text_Chat_Others->VisibleText(), "line 1");
  EXPECT_FALSE(chat.chatPrefabList[3]->Owner().ActiveSelf());
}

TEST(Chat, EachReplyIsReadAgainstTheRequestThatAskedForIt) {
  testing_ui::CommunityWorld w;
  UI_ChattingPanel& chat = *w.screens.chat;
  w.Answer("GetBoardList", Page({1, 2}));
  w.Seconds(2.5f);
  // This poll is left unanswered on purpose, so that the send and its follow-up fetch overtake it.
  auto poll = w.Open("GetBoardList");
  EXPECT_NE(poll.body.find("\"seq\":2"), std::string::npos) << poll.body;
  chat.input_Chat->SetText("  hi <b>all</b>  ");
  chat.OnClick_ChatSend();
  auto send = w.Open("SetBoardAction");
  // The outer blanks are trimmed, while the tags inside go out as typed.
  EXPECT_NE(send.body.find(R"("title":"hi <b>all</b>")"), std::string::npos) << send.body;
  // The send's reply first: it asks for newer messages at once; then the older poll's reply, a page of the
  // same rows as the new fetch will bring, must not double them.
  w.Answer(send, R"({"result":0})");
  auto after = w.Open("GetBoardList");
  EXPECT_NE(after.exchange, poll.exchange);
  w.Answer(poll, Page({3}));
  w.Answer(after, Page({3}));
  // The window held 1 and 2. Row 3 arrives in both replies but may push out only row 1; taken
  // twice, it would leave 3 and 3.
  EXPECT_EQ(Seqs(chat.window), (std::vector<std::string>{"2", "3"}));
}

TEST(Chat, PollingComesBackAfterEveryKindOfFailure) {
  testing_ui::CommunityWorld w;
  UI_ChattingPanel& chat = *w.screens.chat;
  w.Answer("GetBoardList", Page({1}));
  // Each call leaves a poll open, and the next step answers it with another failure. A step must
  // therefore close the open fetch first, or the check would find the old one.
  auto expectPollWithin = [&](const char* after) {
    w.Seconds(2.6f);
    EXPECT_TRUE(w.HasOpen("GetBoardList")) << "no poll after " << after;
  };
  w.Seconds(2.5f);
  {
    auto lost = w.Open("GetBoardList");
    w.transport.Answer(lost, "", api::HttpOutcome::ConnectionError);
  }
  // Lets the panel take in the lost connection before the time to the next poll is counted.
  w.world.Tick();
  expectPollWithin("a lost connection");
  w.Answer("GetBoardList", R"({"result":-5})");
  expectPollWithin("a refused fetch");
  w.Answer("GetBoardList", "<html>down</html>");
  expectPollWithin("an unreadable reply");
  w.Answer("GetBoardList", Page({}));
  chat.input_Chat->SetText("   ");
  chat.OnClick_ChatSend();
  EXPECT_FALSE(w.HasOpen("SetBoardAction"));
  expectPollWithin("a blank message");
  w.Answer("GetBoardList", Page({}));
  chat.input_Chat->SetText("hello");
  chat.OnClick_ChatSend();
  w.Answer("SetBoardAction", R"({"result":-3})");
  expectPollWithin("a refused message");
}

TEST(Chat, OnlyAnotherPlayersLineOpensARecord) {
  testing_ui::CommunityWorld w;
  UI_ChattingPanel& chat = *w.screens.chat;
  w.mm->records().userInfo.userSeq = "7";
  struct Case {
    const char* userSeq;
    bool asks;
  } cases[] = {{"0", false}, {"", false}, {"7", false}, {"12", true}};
  for (const Case& c : cases) {
    // Only requests made after this point are examined, so those from the start-up and from
    // earlier cases do not count.
    const size_t before = w.transport.requests.size();
    // The local player is "7", so the third case is the player's own line; of the four senders
    // only "12" may lead to a request.
    chat.chatPrefabList[0]->message = Row(1, c.userSeq);
    chat.chatPrefabList[0]->OnClick_User();
    bool asked = false;
    for (size_t i = before; i < w.transport.requests.size(); ++i) {
      asked |= w.transport.requests[i].url.ends_with("GetUserInfoTarget");
    }
    EXPECT_EQ(asked, c.asks) << "user " << c.userSeq;
  }
}

}  // namespace
}  // namespace ember
