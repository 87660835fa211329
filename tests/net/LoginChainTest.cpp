/*
 * Plays the server through a scripted login, from the status file to the tables loaded before the
 * title moves on. Each reply leads the client to its next request, so the steps are walked
 * strictly in order with one answer per request. The checks cover URLs and bodies, when the token
 * is sent, what the replies leave in the shared data, and what reaches the log. Two shorter tests
 * take parts of the same chain with poor replies.
 */
#include "data/PreferenceKeys.h"
#include "net/ApiHarness.h"

namespace ember::testing_net {
namespace {

/// The server's side of one login, step by step: the request it expects and its answer.
struct Step {
  const char* url;
  // Compared character by character for POST requests only, so the order of keys counts; the GET
  // of the status file leaves it empty.
  const char* body;
  const char* reply;
};

TEST(LoginChain, FromTheStatusFileToTheLobbyWithEveryTable) {
  ApiHarness api;
  api.images.charSpriteList = {"face_1", "face_2"};
  api.preferences.SetString(prefs::kUuid, "device-7f3a");
  // The language is global state: 1 makes the SetServerUpdate step send "en", and the end of the
  // test sets 0 so that later tests do not inherit it.
  SetCurrentLanguage(1);
  const std::vector<Step> steps = {
      {"/serverstatus.json", "", R"({"status":"1","checkDuration":"","message":""})"},
      {"/api/GetVersion", "{}", R"({"result":0,"versionInfoList":[{"version":"1.0.0"}]})"},
      {"/api/LoginPlayer", R"({"uuid":"device-7f3a","pushid":"","platform":"ANDROID"})",
       R"({"result":0,"token":"tok-secret","createUserId":"device-7f3a","secureCode":"c2VjcmV0"})"},
      {"/api/GetUserInfo", "{}",
       R"({"result":0,"nickname":"Kim","representChar":"2","itemTicket":"0|3|4","mainEventStatus":"1"})"},
      {"/api/GetGlobalDefine", R"({"actionType":2})",
       R"({"result":0,"serverTime":"1970-01-01 00:01:30","data1":"10_20|100_200","data2":"","data3":"1_0.5"})"},
      {"/api/GetCommonList", R"({"actionType":31,"pageNum":1,"pageSize":100,"value1":0,"value2":0})",
       R"({"result":0,"commonList":[{"data":"1001|Sword|attack|1.0|1.2"}]})"},
      {"/api/SetServerUpdate",
       R"({"actionType":9001,"value1":0,"value2":0,"value3":0,"value4":0,"value5":"en","value6":""})",
       R"({"result":0})"},
      {"/api/GetBoardList", R"({"boardType":2,"pageNum":1,"pageSize":3,"seq":0})",
       R"({"result":0,"listInfo":[{"seq":"9","title":"Hello"},{"seq":"8","title":"Patch"}]})"},
  };
  api.client->Start(api.client->CheckServer());
  for (const Step& step : steps) {
    SCOPED_TRACE(step.url);
    FakeTransport::Request& request = api.transport.Open();
    EXPECT_THAT(request.url, ::testing::EndsWith(step.url));
    if (request.method == "POST") {
      EXPECT_EQ(request.body, step.body);
    }
    // The token arrives in the LoginPlayer reply, so requests up to and including that one carry
    // no authorization, and every later step must carry the token.
    const bool login = std::string_view(step.url) == "/api/LoginPlayer" ||
                       std::string_view(step.url) == "/api/GetVersion" || request.method == "GET";
    EXPECT_EQ(request.authorization, login ? "" : "tok-secret");
    api.Answer(step.reply);
  }
  EXPECT_EQ(api.client->iLoadingCountNow, 7);
  EXPECT_EQ(api.client->sSecureCode, "re:c2VjcmV0");
  // representChar "2" picks the second sprite, so it counts from one.
  EXPECT_EQ(api.data.userProfileImage, "face_2");
  // The count is the third part of itemTicket "0|3|4".
  EXPECT_EQ(api.data.normalRelicTicket, 4);
  // The server time in the reply is 90 seconds past the Unix epoch, and all of it becomes the gap.
  EXPECT_EQ(api.records.iNowTimeGapSec, 90);
  EXPECT_EQ(api.records.newsListLastSeq, "9");
  EXPECT_THAT(api.records.tipList, ::testing::UnorderedElementsAre("<color=#55BBFF>[Notice]</color> Hello",
                                                                   "<color=#55BBFF>[Notice]</color> Patch"));
  EXPECT_THAT(api.team.calls, ::testing::ElementsAre("samples 1"));

  // A second later the chain hands over: the tables follow, and only then does the title move on.
  api.Seconds(1);
  EXPECT_FALSE(api.screens.spinner);
  const std::vector<Step> tables = {
      {"/api/GetCommonList", R"({"actionType":11,"pageNum":0,"pageSize":0,"value1":0,"value2":0})",
       R"({"result":0,"commonList":[{"data":"Sword|1|10|5|100|1500|3|0.1|30|1|101"}]})"},
      {"/api/GetCommonList", R"({"actionType":21,"pageNum":0,"pageSize":0,"value1":0,"value2":0})",
       R"({"result":0,"commonList":[{"data":"Gold pack|405|1_5000|5500"}]})"},
      {"/api/GetCommonList", R"({"actionType":33,"pageNum":0,"pageSize":5,"value1":0,"value2":0})",
       R"({"result":0,"commonList":[{"data":"5|Luck|1|0.05"}]})"},
      {"/api/GetCommonList", R"({"actionType":32,"pageNum":0,"pageSize":0,"value1":0,"value2":0})",
       R"({"result":0,"commonList":[{"data":"3|Ring|4_0.1|1|0.01"}]})"},
  };
  for (const Step& step : tables) {
    SCOPED_TRACE(step.body);
    // Checked before each answer, so a title that moves on before the last table is answered fails
    // here.
    EXPECT_THAT(api.screens.calls, ::testing::Not(::testing::Contains("LangCheck")));
    FakeTransport::Request& request = api.transport.Open();
    EXPECT_EQ(request.body, step.body);
    api.Answer(step.reply);
  }
  EXPECT_EQ(api.data.characterInfoList.size(), 1u);
  EXPECT_EQ(api.shop.productList.size(), 1u);
  EXPECT_EQ(api.charms.charmInfoList.size(), 1u);
  EXPECT_EQ(api.relics.relicDataList.size(), 1u);
  EXPECT_THAT(api.screens.calls, ::testing::Contains("LangCheck"));
  EXPECT_EQ(api.OpenCount(), 0u);

  // Neither the token nor the account id nor the login reply reaches the log.
  for (const std::string& line : api.log) {
    EXPECT_THAT(line, ::testing::Not(::testing::HasSubstr("tok-secret")));
    EXPECT_THAT(line, ::testing::Not(::testing::HasSubstr("device-7f3a")));
  }
  SetCurrentLanguage(0);
}

TEST(LoginChain, GoesOnWithoutNewsPictureOrSecureCode) {
  ApiHarness api;
  // An empty result is what a code that cannot be deciphered gives; the login has to go on
  // regardless.
  api.services.recipherSecureCode = [](const std::string&) { return std::string(); };
  api.Call("LoginPlayer");
  api.Answer(R"({"result":0,"token":"t","createUserId":"","secureCode":""})");
  EXPECT_EQ(api.client->sSecureCode, "");
  api.preferences.SetString(prefs::kUuid, "kept");
  api.Answer(R"({"result":0,"representChar":"x","itemTicket":"0|0|0"})");
  EXPECT_EQ(api.data.userProfileImage, "");
  EXPECT_EQ(api.preferences.GetString(prefs::kUuid), "kept");  // an empty id never overwrites the stored one
  // An unreadable time leaves the gap at 0 and does not break the chain, which still takes the
  // replies that follow.
  api.Answer(R"({"result":0,"serverTime":"not a time","data1":"1|2","data3":"1_1"})");
  EXPECT_EQ(api.records.iNowTimeGapSec, 0);
  api.Answer(R"({"result":0,"commonList":[]})");
  api.Answer(R"({"result":0})");
  api.Answer(R"({"result":0,"listInfo":[]})");
  api.Seconds(1);
  EXPECT_THAT(api.transport.requests.back().body, ::testing::StartsWith(R"({"actionType":11,)"));
}

TEST(LoginChain, AnEmptyHeroTableEndsTheTablesAndTheTitleMovesOn) {
  ApiHarness api;
  api.client->MoveScene();
  // The hero table is the first one asked for. When it is empty the other tables are not
  // requested, yet LangCheck must still come or the title would stay where it is.
  api.Answer(R"({"result":0,"commonList":[]})");
  EXPECT_THAT(api.screens.calls, ::testing::Contains("LangCheck"));
  EXPECT_EQ(api.OpenCount(), 0u);
}

}  // namespace
}  // namespace ember::testing_net
