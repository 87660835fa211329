/*
 * Checks how ReadReply turns reply text into typed records: keys are matched by name, unknown ones
 * are ignored, absent ones leave the initial value, and text of the wrong shape throws
 * UnreadableReply.
 */
#include "net/ReplyReader.h"

#include "net/ReplyRecords.h"

namespace ember::api {
namespace {

TEST(ReplyReader, MapsFieldsByNameAndKeepsInitialValues) {
  auto user = ReadReply<UserInfoClass>(
      R"({"result":0,"nickname":"Kim","goldPoint":"1200","unknownKey":[1,2],"extra":{"a":1},
          "characterInfoList":[{"charType":3,"charAttackType":"1000","surprise":true},{}]})");
  EXPECT_EQ(user.nickname, "Kim");
  EXPECT_EQ(user.goldPoint, "1200");
  EXPECT_EQ(user.itemTicket, "");
  ASSERT_EQ(user.characterInfoList.size(), 2u);
  EXPECT_EQ(user.characterInfoList[0].charType, 3);
  EXPECT_EQ(user.characterInfoList[1].charType, 0);

  auto runes = ReadReply<RuneData>(R"({"result":"0","pstInfo":""})");
  EXPECT_EQ(runes.pstInfo, "");
  // A missing key stays distinct from an empty text: pstInfo was sent as "", myPSTPoint not at
  // all.
  EXPECT_FALSE(runes.myPSTPoint.has_value());
}

TEST(ReplyReader, AReplyThatDoesNotReadIsUnreadable) {
  // Valid JSON is refused too when a type does not match, when result is missing or when it is a
  // fraction.
  for (const char* text : {
           "",
           "<html><body>502 Bad Gateway</body></html>",
           R"({"result":0,"nickname":"Ki)",
           R"([{"result":0}])",
           R"({"error":"maintenance"})",
           R"({"result":"0","nickname":"Kim"})",
           R"({"result":0,"nickname":12})",
           R"({"result":0,"characterInfoList":{"charType":3}})",
           R"({"result":0,"characterInfoList":[{"charType":"3"}]})",
           R"({"result":0.5})",
       }) {
    SCOPED_TRACE(text);
    EXPECT_THROW(ReadReply<UserInfoClass>(text), UnreadableReply);
  }
  // RuneData takes result as text, unlike UserInfoClass, so here the bare 0 fails.
  EXPECT_THROW(ReadReply<RuneData>(R"({"result":0,"pstInfo":"1|2"})"), UnreadableReply);
}

}  // namespace
}  // namespace ember::api
