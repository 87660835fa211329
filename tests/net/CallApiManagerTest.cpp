/*
 * Follows the client from request to reply through the harness: which request a reply belongs to,
 * when a lost connection is retried, which results raise a pop-up and how the start-up check
 * proceeds. Two rules recur. A request keeps the values it was sent with, although callers share
 * one record, and iReConnectTry counts retries until certain results or the final failure clear
 * it. Each scenario uses a harness of its own, so counters and recorded calls start empty.
 */
#include "net/CallApiManager.h"

#include "data/PreferenceKeys.h"
#include "net/ApiHarness.h"

namespace ember::testing_net {
namespace {

constexpr const char* kOk = R"({"result":0})";
// One table row, its eleven values separated by bars; handled well, it yields one entry in
// characterInfoList.
constexpr const char* kHeroTable = R"({"result":0,"commonList":[{"data":"Sword|1|10|5|100|1500|3|0.1|30|1|101"}]})";

TEST(CallApiManager, AReplyIsHandledAsTheRequestWasSent) {
  ApiHarness api;
  api.client->MoveScene();  // asks for the hero table
  // The lobby writes its own request into the shared record before the hero table's reply arrives.
  api.Call("SetRelicItemAction", "1", "LoadMainScene");
  // Indexed, because Open() would pick the newer relic request. If the reply were handled by what
  // the shared record says now, the hero list would stay empty.
  api.transport.Answer(api.transport.requests[0], kHeroTable);
  api.world.Tick();
  ASSERT_EQ(api.data.characterInfoList.size(), 1u);
  // The last request is again GetCommonList and not the relic action, so the hero table's reply
  // has started the next table, 21.
  EXPECT_EQ(api.transport.requests.back().url, "http://127.0.0.1:8401/api/GetCommonList");
  EXPECT_EQ(api.transport.requests.back().body, R"({"actionType":21,"pageNum":0,"pageSize":0,"value1":0,"value2":0})");
}

TEST(CallApiManager, SevenRetriesThreeSecondsApartThenTheFatalPopup) {
  ApiHarness api;
  api.Call("GetCommonList", "31");
  api.client->apiCallData.actionType = "99";  // a later caller's write does not change what is retried
  for (int retry = 1; retry <= 7; ++retry) {
    api.Fail();
    EXPECT_TRUE(api.screens.spinner);
    api.Seconds(2.9f);
    // No resend after 2.9 seconds; the remaining 0.1 brings it. The first request plus seven
    // retries makes eight in all.
    EXPECT_EQ(api.transport.requests.size(), static_cast<size_t>(retry));
    api.Seconds(0.1f);
    ASSERT_EQ(api.transport.requests.size(), static_cast<size_t>(retry + 1));
    EXPECT_THAT(api.transport.requests.back().body, ::testing::StartsWith(R"({"actionType":31,)"));
  }
  EXPECT_TRUE(api.screens.errors.empty());
  // The eighth failure finds no retry left: the pop-up appears, the counter returns to 0 and
  // nothing more is sent, as the five seconds below confirm.
  api.Fail();
  EXPECT_THAT(api.screens.errors, ::testing::ElementsAre(api::kConnectionLost));
  EXPECT_EQ(api.client->iReConnectTry, 0);
  api.Seconds(5);
  EXPECT_EQ(api.transport.requests.size(), 8u);

  // The server is back: the next request goes through, and gets its seven retries again.
  api.client->apiCallData.boardType = "1";
  api.Call("GetBoardList", "", "");
  api.Answer(R"({"result":0,"listInfo":[{"seq":"4"}]})");
  EXPECT_EQ(api.records.mailList.listInfo.size(), 1u);
}

TEST(CallApiManager, AnAnsweredRetryHidesTheSpinnerAndClearsTheCounter) {
  ApiHarness api;
  api.Call("GetUserInfo", "", "AfterPurchase");
  // An old value, so the 900 checked at the end can only come from the reply.
  api.records.userInfo.goldPoint = "5";
  for (int failure = 0; failure < 3; ++failure) {
    api.Fail();
    api.Seconds(3);
  }
  EXPECT_TRUE(api.screens.spinner);
  api.Answer(R"({"result":0,"nickname":"Kim","userLevel":"3","goldPoint":"900","meatPoint":"5",
                 "meatMaxPoint":"30","stage":"2","stageLevel":"1","itemTicket":"0|1|2"})");
  EXPECT_FALSE(api.screens.spinner);
  EXPECT_EQ(api.client->iReConnectTry, 0);
  EXPECT_EQ(api.data.userGold, 900);
}

TEST(CallApiManager, TheCounterFollowsTheResultTable) {
  struct Case {
    const char* apiType;
    // Every case fails twice first, so a counter of 2 afterwards means the reply left it alone and
    // 0 means it cleared it. Neither success nor a pop-up decides this: an empty quest list
    // succeeds and keeps 2, while -10001 raises a pop-up and clears it.
    const char* reply;
    int counterAfter;
    std::vector<int> errors;
  };
  for (const Case& c : {
           Case{"GetUserInfo", R"({"result":-39999})", 2, {-39999}},
           Case{"GetUserInfo", R"({"result":-10001})", 0, {-10001}},
           Case{"GetQuestList", R"({"result":0,"listInfo":[]})", 2, {}},
           Case{"SetRelicItemAction", R"({"result":-5})", 2, {}},
           Case{"GetUserInfoTarget", R"({"result":-7})", 2, {-7}},
           Case{"SetCharacter", R"({"result":-10105})", 0, {}},
       }) {
    SCOPED_TRACE(std::string(c.apiType) + " " + c.reply);
    ApiHarness api;
    api.Call(c.apiType, "1");
    api.Fail();
    // The wait lets the retry go out; without it the next Fail() would find no open request and
    // throw.
    api.Seconds(3);
    api.Fail();
    api.Seconds(3);
    api.Answer(c.reply);
    EXPECT_EQ(api.client->iReConnectTry, c.counterAfter);
    EXPECT_EQ(api.screens.errors, c.errors);
  }
}

TEST(CallApiManager, ARefusedNameShowsTheLobbyMessageAndTellsTheTutorial) {
  ApiHarness api;
  api.Call("SetCharacter", "7", "ChangeNick_1");
  api.Answer(R"({"result":-10105})");
  // ElementsAre checks the order as well: the tutorial is told before the message appears. The
  // code goes to the lobby's own message and not to the general error pop-up.
  EXPECT_THAT(api.screens.calls, ::testing::ElementsAre("TutorialCall", "message 8"));
  EXPECT_TRUE(api.screens.errors.empty());
}

TEST(CallApiManager, AnUnreadableReplyEndsOnlyItsOwnHandling) {
  // Four ways to be unreadable: JSON cut off midway, no JSON at all, JSON without a result, and a
  // sound reply whose table row has too few values.
  for (const char* garbage :
       {R"({"result":0,"commonList":[{"data":"Swo)", "<html>Internal Server Error</html>",
        R"({"message":"upstream failed"})", R"({"result":0,"commonList":[{"data":"Sword|1"}]})"}) {
    SCOPED_TRACE(garbage);
    ApiHarness api;
    api.client->MoveScene();
    api.Answer(garbage);
    EXPECT_TRUE(api.data.characterInfoList.empty());
    EXPECT_TRUE(api.screens.errors.empty());
    EXPECT_EQ(api.OpenCount(), 0u);  // no follow-up request
    // The title is not left waiting for a table that will never come.
    EXPECT_THAT(api.screens.calls, ::testing::Contains("LangCheck"));

    api.Call("SetReward", "302");
    api.Answer(kOk);
    // The good reply to SetReward is followed by a request for the user's data, which shows that
    // the client still handles replies after the bad one.
    EXPECT_EQ(api.transport.requests.back().url, "http://127.0.0.1:8401/api/GetUserInfo");
  }
}

TEST(CallApiManager, MaintenanceAndUpdatePopups) {
  {
    ApiHarness api;
    // Start() runs the check up to its first request at once, so the address can be read before
    // any tick.
    api.client->Start(api.client->CheckServer());
    EXPECT_EQ(api.LastUrl(), "http://127.0.0.1:8401/serverstatus.json");
    api.Answer(R"({"status":"0","checkDuration":"06:00 ~ 08:00","message":"maintenance"})");
    EXPECT_THAT(api.screens.calls, ::testing::ElementsAre("maintenance"));
    EXPECT_EQ(api.client->sCheckServerTime, "06:00 ~ 08:00");
    // Status 0 ends the check here; the version is not asked for.
    EXPECT_EQ(api.transport.requests.size(), 1u);
  }
  {
    ApiHarness api;
    api.client->Start(api.client->CheckServer());
    api.Answer(R"({"status":"1","checkDuration":"","message":""})");
    EXPECT_EQ(api.LastUrl(), "http://127.0.0.1:8401/api/GetVersion");
    api.Answer(R"({"result":0,"versionInfoList":[{"version":"0.9.0"}]})");
    // The server's version comes first, then the app's. The pop-up appears although the app's
    // number is the higher one, so being newer does not avoid it.
    EXPECT_THAT(api.screens.calls, ::testing::ElementsAre("update 0.9.0 1.0.0"));
    EXPECT_EQ(api.records.currentVersion, "0.9.0");
    EXPECT_EQ(api.OpenCount(), 0u);
  }
  // No text, no status and an unknown status all end in the same error, -1.
  for (const char* status : {"", "{}", R"({"status":"2"})"}) {
    SCOPED_TRACE(status);
    ApiHarness api;
    api.client->Start(api.client->CheckServer());
    api.Answer(status);
    EXPECT_THAT(api.screens.errors, ::testing::ElementsAre(-1));
  }
  {
    ApiHarness api;
    api.client->Start(api.client->CheckServer());
    // The missing message does not matter: the check goes on to the version request, which the
    // next line answers.
    api.Answer(R"({"status":"1","checkDuration":""})");
    api.Answer(R"({"result":0,"versionInfoList":[]})");
    EXPECT_THAT(api.screens.errors, ::testing::ElementsAre(-1));
  }
}

TEST(CallApiManager, AnHttpErrorStatusRetriesOnlyTheStatusFetch) {
  ApiHarness api;
  api.client->Start(api.client->CheckServer());
  // For the status file an HTTP error counts as a failed connection: it is fetched again after
  // three seconds and the counter rises.
  api.transport.Answer(api.transport.Open(), "Not Found", api::HttpOutcome::ProtocolError);
  api.world.Tick();
  api.Seconds(3);
  EXPECT_EQ(api.LastUrl(), "http://127.0.0.1:8401/serverstatus.json");
  EXPECT_EQ(api.client->iReConnectTry, 1);

  api.Call("GetQuestList", "1");
  // The repeated status fetch is still open too, but the quest list is newer, so Open() returns
  // that.
  api.transport.Answer(api.transport.Open(), R"({"result":-1})", api::HttpOutcome::ProtocolError);
  api.world.Tick();
  api.Seconds(3);
  // The three are the status fetch, its retry and the quest list.
  EXPECT_EQ(api.transport.requests.size(), 3u);  // read as a reply, not retried
}

}  // namespace
}  // namespace ember::testing_net
