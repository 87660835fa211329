/*
 * Drives lobby requests through ApiHarness and checks what each canned reply does to the records,
 * the player data and the recorded screen calls. A test seeds the state, issues a request with
 * Call, feeds the reply with Answer, then looks at the results and at the follow-up request now
 * open. Replies have to be given in the order the client sends its requests, and repeated requests
 * appear only after Seconds has passed. The last test runs many handlers with no lobby screens
 * present.
 */
#include "engine/util/Errors.h"
#include "net/ApiHarness.h"

namespace ember::testing_net {
namespace {

// In rewardItemYN, "1" marks a mail still waiting and "2" one already received. The rewards text
// "1_100|11_5" reads as 100 of key 1 and 5 of key 11.
api::MailListInfo Mail(const char* seq, const char* waiting, const char* rewards) {
  api::MailListInfo mail;
  mail.seq = seq;
  mail.rewardItemYN = waiting;
  mail.rewardItem = rewards;
  return mail;
}

TEST(BoardReplies, ReceivingMailsMarksTheListAndAddsUpTheRewards) {
  ApiHarness api;
  // Mail 2 is already received, so its 7 must not count: key 1 adds up to 100 + 50 = 150, not 157.
  api.records.mailList.listInfo = {Mail("1", "1", "1_100|11_5"), Mail("2", "2", "1_7"), Mail("3", "1", "1_50")};

  api.Call("SetBoardAction", "5", "Mail_5");
  api.Answer(R"({"result":0})");
  EXPECT_THAT(api.records.mailGetAllKeys, ::testing::ElementsAre("1", "11"));
  EXPECT_EQ(api.records.dicMailAllGet["1"], 150);
  EXPECT_EQ(api.records.dicMailAllGet["11"], 5);
  for (const auto& mail : api.records.mailList.listInfo) EXPECT_EQ(mail.rewardItemYN, "2");
  EXPECT_EQ(api.transport.Open().url, "http://127.0.0.1:8401/api/GetUserInfo");
}

TEST(BoardReplies, ABrokenRewardLeavesEveryMailWaiting) {
  ApiHarness api;
  // The good row comes first, so a handler that marked rows while still parsing would fail the
  // check on listInfo[0].
  api.records.mailList.listInfo = {Mail("1", "1", "1_100"), Mail("2", "1", "1_lots")};
  api.Call("SetBoardAction", "5", "Mail_5");
  api.Answer(R"({"result":0})");
  EXPECT_EQ(api.records.mailList.listInfo[0].rewardItemYN, "1");
  EXPECT_TRUE(api.records.mailGetAllKeys.empty());
}

TEST(BoardReplies, ReceivingOneMailMarksItsRowInTheList) {
  ApiHarness api;
  api.records.mailList.listInfo = {Mail("1", "1", "1_100"), Mail("2", "1", "1_5")};
  api.screens.openMail = api.records.mailList.listInfo[1];  // the detail pop-up holds its own copy
  api.screens.mailOpen = true;
  api.Call("SetBoardAction", "4", "Mail_4");
  api.Answer(R"({"result":0})");
  EXPECT_EQ(api.screens.openMail.rewardItemYN, "2");
  // The pop-up's copy and the list row are separate objects, so both need the mark.
  EXPECT_EQ(api.records.mailList.listInfo[1].rewardItemYN, "2");
  EXPECT_EQ(api.records.mailList.listInfo[0].rewardItemYN, "1");
}

TEST(BoardReplies, DeletingReceivedMailsKeepsTheOthersInOrder) {
  ApiHarness api;
  // Only mail 2 carries "2", so it alone goes, and mail 3 moves up to index 1.
  api.records.mailList.listInfo = {Mail("1", "1", ""), Mail("2", "2", ""), Mail("3", "1", "")};
  api.Call("SetBoardAction", "6", "Mail_6");
  api.Answer(R"({"result":0})");
  ASSERT_EQ(api.records.mailList.listInfo.size(), 2u);
  EXPECT_EQ(api.records.mailList.listInfo[1].seq, "3");
}

TEST(RelicReplies, ARefusedRequestKeepsTheRelicsAndFreesTheLobby) {
  ApiHarness api;
  // Two relics are put in first, so a handler that copied the refused reply's empty list would
  // show up as size 0.
  api.records.totalRelic.relicItemList.resize(2);
  api.Call("SetRelicItemAction", "2");
  api.Answer(R"({"result":-30601,"relicItemList":[]})");
  EXPECT_EQ(api.records.totalRelic.relicItemList.size(), 2u);
  // ElementsAre fixes the order as well: the pick flags are cleared before touch is given back,
  // and no other screen call is recorded.
  EXPECT_THAT(api.screens.calls, ::testing::ElementsAre("ClearPickFlags", "YesTouch"));
  EXPECT_TRUE(api.screens.errors.empty());
  EXPECT_EQ(api.OpenCount(), 0u);
}

TEST(RelicReplies, DrawsPayTheirPriceAndTellANewRelicFromACopy) {
  ApiHarness api;
  // Action 8 costs one ticket, 3 to 2, and leaves the gold alone; action 9 below costs 1000 gold,
  // 5000 to 4000.
  api.data.normalRelicTicket = 3;
  api.data.userGold = 5000;
  api.records.userInfo.goldPoint = "5000";
  api.Call("SetRelicItemAction", "8");
  api.Answer(R"({"result":0,"relicItemCode":"7","relicItemList":[]})");
  EXPECT_EQ(api.data.normalRelicTicket, 2);
  EXPECT_EQ(api.data.userGold, 5000);
  // A draw is followed by a request for the relic list, which is answered before the next draw
  // starts.
  EXPECT_EQ(api.transport.Open().body, R"({"actionType":1,"itemSeq":0})");

  api.Answer(R"({"result":0,"relicItemList":[]})");
  api.Call("SetRelicItemAction", "9");
  api.Answer(R"({"result":0,"relicItemCode":"4","relicItemList":[]})");
  EXPECT_EQ(api.data.userGold, 4000);
  // Gold is held twice, as a number and as text, and a payment has to change both.
  EXPECT_EQ(api.records.userInfo.goldPoint, "4000");
  EXPECT_THAT(api.screens.calls, ::testing::Contains("draw 4"));

  // A relic the list holds twice after the draw was owned before it: the draw says it gave a copy.
  api.Answer(R"({"result":0,"relicItemList":[]})");
  api.Call("SetRelicItemAction", "9");
  api.Answer(R"({"result":0,"relicItemCode":"4","relicItemList":[{"itemCode":"4","itemCount":"2"}]})");
  EXPECT_THAT(api.screens.calls, ::testing::Contains("draw copy 4"));
}

TEST(RuneReplies, OnlyAnAcceptedActivationAddsItsPassive) {
  ApiHarness api;
  api.screens.selectedRune = 12;
  api.Call("SetPSTAction", "1");
  api.Answer(R"({"result":"-3"})");
  // After the refusal no passive reaches the team and no follow-up is sent, so the second
  // activation starts from a clean slate.
  EXPECT_TRUE(api.team.calls.empty());
  EXPECT_EQ(api.OpenCount(), 0u);

  api.Call("SetPSTAction", "1");
  api.Answer(R"({"result":"0","pstInfo":"12","myPSTPoint":"4"})");
  EXPECT_EQ(api.team.calls.front(), "rune 12");
  EXPECT_EQ(api.transport.Open().body, R"({"actionType":11,"targetUserSeq":0,"row":1,"column":"1"})");
  EXPECT_EQ(api.data.runePoints, 4);
}

TEST(RuneReplies, TheBackgroundGrowsToTheTopFloorAndNoFurther) {
  for (bool grows : {true, false}) {
    ApiHarness api;
    api.screens.backgroundGrows = grows;
    api.Call("SetPSTAction", "11");
    api.Answer(R"({"result":"0","pstInfo":"1|2|3","myPSTPoint":"0"})");
    // The reply names three entries and BackgroundUp is called three times whether or not the fake
    // screen grows, so a background that cannot grow stops neither the remaining calls nor
    // BuildPages.
    EXPECT_EQ(std::ranges::count(api.screens.calls, std::string("BackgroundUp")), 3);
    EXPECT_THAT(api.screens.calls, ::testing::Contains("BuildPages"));
  }
}

TEST(QuestReplies, AnEmptyListAtTheLobbyStartIsAskedForAgainThenTheRunesFollow) {
  ApiHarness api;
  api.Call("GetQuestList", "1", "TitleGetQuestList");
  // Each empty list is asked for again a second later, three times over; the fourth empty reply
  // below ends the repeats and the chain goes on.
  for (int again = 0; again < 3; ++again) {
    api.Answer(R"({"result":0,"listInfo":[]})");
    api.Seconds(1);
    EXPECT_EQ(api.transport.Open().url, "http://127.0.0.1:8401/api/GetQuestList");
  }
  api.Answer(R"({"result":0,"listInfo":[]})");
  EXPECT_EQ(api.transport.Open().url, "http://127.0.0.1:8401/api/SetPSTAction");
  EXPECT_THAT(api.screens.calls, ::testing::Not(::testing::Contains("achieve tutorial tab")));
}

}  // namespace
}  // namespace ember::testing_net

namespace ember::testing_net {
namespace {

TEST(Replies, EveryHandlerGoesOnWithoutTheScreensOfTheLobby) {
  struct Case {
    const char *apiType, *action, *sender, *reply;
  };
  for (Case c : {
           Case{"GetUserInfo", "", "TeamSetting", R"({"result":0,"itemTicket":"0|1|2"})"},
           {"GetUserInfo", "", "PurchaseCharWithTuto", R"({"result":0,"goldPoint":"5","itemTicket":"0|1|2"})"},
           {"GetUserInfo", "", "UpgradeChar", R"({"result":0,"itemTicket":"0|1|2"})"},
           {"GetUserInfo", "", "AchieveReward",
            R"({"result":0,"userLevel":"1","goldPoint":"1","meatPoint":"1","meatMaxPoint":"1","stage":"1",
                "stageLevel":"1","itemTicket":"0|1|2"})"},
           {"GetUserInfo", "", "AfterGameResult", R"({"result":0,"itemTicket":"0|1|2"})"},
           {"GetUserInfoTarget", "", "", R"({"result":0})"},
           {"GetGlobalDefine", "2", "SetSamplePassive", R"({"result":0,"data1":"1|2","data3":"1_1"})"},
           {"GetCommonList", "1", "", R"({"result":0,"commonList":[]})"},
           {"GetCommonList", "2", "", R"({"result":0,"commonList":[]})"},
           {"GetBoardList", "", "Mail", R"({"result":0,"listInfo":[]})"},
           {"SetServerUpdate", "9004", "UserBlockReport", R"({"result":0})"},
           {"SetGambleAction", "1", "", R"({"result":0,"list":[]})"},
           {"SetAttackTeam", "1", "", R"({"result":0})"},
           {"SetCharacter", "7", "ChangeNick_1", R"({"result":0})"},
           {"SetCharacter", "8", "ChangeProfileImg", R"({"result":0})"},
           {"SetBoardAction", "4", "Mail_4", R"({"result":0})"},
           {"SetBoardAction", "2", "Mail_2", R"({"result":0})"},
           {"SetGameResult", "", "", R"({"result":0})"},
           {"SetAccountAction", "1", "", R"({"result":0,"tempPassword":"X1"})"},
           {"SetSNSAction", "2", "", R"({"result":0})"},
           {"SetReward", "302", "", R"({"result":0})"},
           {"SetRelicItemAction", "1", "LoadMainScene", R"({"result":0,"relicItemList":[]})"},
           {"SetRelicItemAction", "9", "", R"({"result":0,"relicItemList":[]})"},
           {"GetQuestList", "1", "", R"({"result":0,"listInfo":[]})"},
           {"SetPSTAction", "1", "", R"({"result":"0","pstInfo":"1","myPSTPoint":"1"})"},
       }) {
    SCOPED_TRACE(std::string(c.apiType) + " " + c.action + " " + c.sender);
    // The error count is not part of the harness, so it is cleared for each case; otherwise one
    // failure would carry over into the next.
    Errors::Reset();
    ApiHarness api;
    api.screens.hasLobbyScreens = false;
    api.Call(c.apiType, c.action, c.sender);
    api.Answer(c.reply);
    // Lets steps delayed by up to a second run too, so that their errors are counted.
    api.Seconds(1);
    EXPECT_EQ(Errors::Count(), 0);
    EXPECT_TRUE(api.screens.errors.empty());
  }
}

}  // namespace
}  // namespace ember::testing_net
