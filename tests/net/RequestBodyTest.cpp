/*
 * Pins the exact JSON text that BuildRequestBody makes from an ApiCallData record. The apiType
 * decides which fields are sent, in which order, and whether each is written as a bare number or a
 * quoted text; the login ids and the platform come from the second argument instead. Whole strings
 * are compared, so an added, lost or reordered key fails.
 */
#include "net/RequestBody.h"

namespace ember::api {
namespace {

TEST(RequestBody, EachOperationSendsExactlyItsKeys) {
  ApiCallData stale;  // a record that earlier callers filled, as the shared one always is
  stale.actionType = "9";
  // These fields are strings in the record but leave as bare numbers, so they get a digit. With
  // every field filled, a key that does not belong to an operation would turn up in its body.
  for (std::string* field : {&stale.pageNum,       &stale.pageSize,
                             &stale.value1,        &stale.value2,
                             &stale.value3,        &stale.value4,
                             &stale.seq,           &stale.itemSeq,
                             &stale.charSeq,       &stale.charType,
                             &stale.targetUserSeq, &stale.row,
                             &stale.boardType,     &stale.currentAttackType,
                             &stale.gameCode,      &stale.stage,
                             &stale.stageLevel,    &stale.winlose,
                             &stale.gameTime,      &stale.gameResource}) {
    *field = "7";
  }
  stale.value5 = "en";
  stale.title = stale.column = stale.charAttackType = stale.value = stale.gameData = "t";
  stale.url = stale.comment = stale.email = stale.tempPassword = stale.deviceId = stale.value6 = "s";
  struct Case {
    const char* apiType;
    const char* body;
  };
  for (Case c : {
           Case{"GetUserInfo", "{}"},
           {"GetUserInfoTarget", R"({"actionType":9,"targetUserSeq":7})"},
           {"GetGlobalDefine", R"({"actionType":9})"},
           {"GetQuestList", R"({"actionType":9})"},
           {"GetCommonList", R"({"actionType":9,"pageNum":7,"pageSize":7,"value1":7,"value2":7})"},
           {"GetBoardList", R"({"boardType":7,"pageNum":7,"pageSize":7,"seq":7})"},
           {"SetGambleAction", R"({"actionType":9,"seq":7})"},
           {"SetRelicItemAction", R"({"actionType":9,"itemSeq":7})"},
           {"SetAttackTeam", R"({"actionType":9,"charSeq":7,"currentAttackType":7,"charAttackType":"t"})"},
           {"SetCharacter", R"({"actionType":9,"charSeq":7,"charType":7,"value":"t"})"},
           {"SetBoardAction", R"({"actionType":9,"boardType":7,"seq":7,"title":"t"})"},
           {"SetPSTAction", R"({"actionType":9,"targetUserSeq":7,"row":7,"column":"t"})"},
           {"SetSNSAction", R"({"actionType":9,"url":"s","comment":"s","email":"s"})"},
           {"SetAccountAction", R"({"actionType":9,"tempPassword":"s","deviceId":"s"})"},
           {"SetGameResult",
            R"({"gameCode":7,"stage":7,"stageLevel":7,"winlose":7,"gameTime":7,"gameResource":7,"gameData":"t"})"},
           {"SetReward", R"({"actionType":9,"value1":7,"value2":7,"value3":7,"value4":7})"},
           {"SetServerUpdate",
            R"({"actionType":9,"value1":7,"value2":7,"value3":7,"value4":7,"value5":"en","value6":"s"})"},
           {"NoSuchOperation", ""},
       }) {
    SCOPED_TRACE(c.apiType);
    stale.apiType = c.apiType;
    // An unknown operation gives an empty string, which differs from the "{}" of an operation
    // without keys.
    EXPECT_EQ(BuildRequestBody(stale, {}), c.body);
  }
}

TEST(RequestBody, LoginSendsTheStoredIdsAndThePlatform) {
  ApiCallData record;
  record.apiType = "LoginPlayer";
  // Set, yet absent from the expected bodies: the login does not send it. Empty ids are sent as
  // empty texts and their keys are kept.
  record.actionType = "1";
  EXPECT_EQ(BuildRequestBody(record, {"", "", "ANDROID"}), R"({"uuid":"","pushid":"","platform":"ANDROID"})");
  EXPECT_EQ(BuildRequestBody(record, {"ab-12", "", "ANDROID"}), R"({"uuid":"ab-12","pushid":"","platform":"ANDROID"})");
}

TEST(RequestBody, ABareValueThatIsNoIntegerSendsZero) {
  ApiCallData record;
  record.apiType = "GetUserInfoTarget";
  struct Case {
    const char *value, *sent;
  };
  // The whole text has to be an integer: "1.5" and "3}" give 0, not the 1 or 3 they begin with.
  // "007" goes out as 7, since JSON allows no leading zeros.
  for (Case c : {Case{"", "0"},
                 {"12", "12"},
                 {"-3", "-3"},
                 {"007", "7"},
                 {"1.5", "0"},
                 {"1,2", "0"},
                 {"3}", "0"},
                 {"abc", "0"}}) {
    SCOPED_TRACE(c.value);
    record.actionType = c.value;
    // A valid neighbour shows that a bad value is replaced on its own: "abc" gives
    // {"actionType":0,"targetUserSeq":5}.
    record.targetUserSeq = "5";
    EXPECT_EQ(BuildRequestBody(record, {}), fmt::format(R"({{"actionType":{},"targetUserSeq":5}})", c.sent));
  }
}

TEST(RequestBody, TextsAreValidJsonStrings) {
  ApiCallData record;
  record.apiType = "SetBoardAction";
  record.actionType = "1";
  record.boardType = "3";
  record.seq = "0";
  record.title = "say \"hi\" \\ 안녕\n\t\x01";
  EXPECT_EQ(BuildRequestBody(record, {}),
            R"({"actionType":1,"boardType":3,"seq":0,"title":"say \"hi\" \\ 안녕\n\t\u0001"})");
}

}  // namespace
}  // namespace ember::api
