/*
 * Logs in over HTTP and checks the status file, account, mail, quests, constants and tables
 * against the text layouts that the client takes apart by position. Each test gets its own
 * fixture, so it starts with an empty database and account numbers begin at 1. Split cuts the
 * packed texts into pieces, and Rows pulls those texts out of the table replies.
 */
#include <set>

#include "ServerFixture.h"
#include "cipher/PassPhraseCipher.h"

namespace ember::server {
namespace {

using nlohmann::json;

// Empty pieces are kept and the result has at least one piece: "a||b" gives "a", "" and "b", and
// an empty text gives one empty piece. Callers may therefore take [0] or back() without a size
// check.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  for (const char c : text) {
    if (c == separator) {
      parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  parts.push_back(part);
  return parts;
}

std::vector<std::string> Rows(const json& reply) {
  std::vector<std::string> rows;
  for (const auto& row : reply.at("commonList")) rows.push_back(row.at("data"));
  return rows;
}

class LoginChain : public ServerFixture {};

TEST_F(LoginChain, StatusFileIsReadByPosition) {
  const auto response = client->Get("/serverstatus.json");
  ASSERT_TRUE(response);
  // The client splits at commas and quotation marks: the status must be the fourth piece of the first part.
  const auto first = Split(Split(response->body, ',')[0], '"');
  // A body that starts {"status":"1" is cut at its quotation marks into {, status, :, 1 and an
  // empty rest, so the value has index 3. The assertion ends the test before a shorter list is
  // indexed.
  ASSERT_GE(first.size(), 4u);
  EXPECT_EQ(first[1], "status");
  EXPECT_EQ(first[3], "1");
  EXPECT_EQ(Split(Split(response->body, ',')[1], '"')[1], "checkDuration");
}

TEST_F(LoginChain, ClosedForMaintenance) {
  // The old server goes first so that two never hold the same database file, and the settings
  // change before StartServer, which copies them into the new server's configuration.
  server.reset();
  settings.open = false;
  settings.checkDuration = "until 10:00";
  StartServer();
  const auto body = client->Get("/serverstatus.json")->body;
  EXPECT_EQ(Split(Split(body, ',')[0], '"')[3], "0");
  EXPECT_EQ(Split(Split(body, ',')[1], '"')[3], "until 10:00");
}

TEST_F(LoginChain, LoginAnswersWhatTheClientNeeds) {
  EXPECT_EQ(PostText("GetVersion", "{}", "").at("versionInfoList").at(0).at("version"), settings.version);
  const TestPlayer player = Login();
  EXPECT_FALSE(player.uuid.empty());
  EXPECT_FALSE(player.token.empty());
  EXPECT_FALSE(cipher::DecryptString(player.secureCode, "TRM4XQ7K").empty());

  // The stored id logs into the same account; an unknown one makes a new account under a new id.
  const TestPlayer again = Login(player.uuid);
  EXPECT_EQ(again.uuid, player.uuid);
  EXPECT_EQ(UserInfo(again).at("userSeq"), "1");
  EXPECT_EQ(UserInfo(player).at("result"), -10002) << "a new login replaces the old session";
  const TestPlayer stranger = Login("no-such-device");
  EXPECT_NE(stranger.uuid, "no-such-device");
  // The first login made account 1 and the login with its id made none, so the stranger gets 2.
  EXPECT_EQ(UserInfo(stranger).at("userSeq"), "2");
}

TEST_F(LoginChain, NewAccountIsReadyForTheTutorial) {
  const TestPlayer player = Login();
  const json info = UserInfo(player);
  EXPECT_EQ(info.at("mainEventStatus"), "0");
  EXPECT_EQ(info.at("userLevel"), "1");
  EXPECT_EQ(info.at("stage"), "0");
  EXPECT_EQ(info.at("stageLevel"), "0");
  EXPECT_FALSE(info.at("nickname").get<std::string>().empty());
  EXPECT_EQ(info.at("meatPoint"), "30");
  EXPECT_EQ(Split(info.at("itemTicket"), '|').size(), 3u);
  ASSERT_EQ(info.at("characterInfoList").size(), 1u);
  const json& hero = info.at("characterInfoList").at(0);
  EXPECT_EQ(hero.at("charAttackType").get<std::string>().front(), '1');
  EXPECT_EQ(hero.at("charCurrentCount"), "4") << "three spare copies: enough for levels 2 and 3";
  EXPECT_TRUE(hero.at("charSeq").is_number_integer());

  const json mail = Post("GetBoardList", {{"boardType", 1}, {"pageNum", 1}, {"pageSize", 100}, {"seq", 0}}, player);
  ASSERT_EQ(mail.at("listInfo").size(), 1u);
  EXPECT_EQ(mail.at("listInfo").at(0).at("rewardItemYN"), "1");

  const json quests = Post("GetQuestList", {{"actionType", 1}}, player);
  const auto& rows = quests.at("listInfo");
  const auto first = std::find_if(rows.begin(), rows.end(), [](const json& q) { return q.at("questId") == "1"; });
  ASSERT_NE(first, rows.end());
  EXPECT_EQ(first->at("clearCount"), first->at("totalCount"));
  EXPECT_EQ(first->at("rewardYN"), "1");
  // The set drops repeats, so the 7 below counts distinct quest types, not rows.
  std::set<std::string> classes;
  for (const auto& row : rows) classes.insert(row.at("questType"));
  EXPECT_EQ(classes.size(), 7u);
  for (const auto& row : rows) {
    // Quests 2 to 8 must start unfinished; quest 1 was checked as done above, and higher numbers
    // are left open.
    if (row.at("questId") != "1" && std::stoi(row.at("questId").get<std::string>()) <= 8) {
      EXPECT_NE(row.at("clearCount"), row.at("totalCount")) << "tutorial quest " << row.at("questId") << " is not done";
    }
  }
}

TEST_F(LoginChain, ServerConstantsCoverEveryEnemyAndRune) {
  const TestPlayer player = Login();
  const json before = UserInfo(player);
  const json define = Post("GetGlobalDefine", {{"actionType", 2}}, player);
  const auto groups = Split(define.at("data1"), '|');
  ASSERT_EQ(groups.size(), 2u);
  for (const auto& group : groups) {
    const auto values = Split(group, '_');
    ASSERT_EQ(values.size(), 5u);
    for (const auto& value : values) EXPECT_GT(std::stoi(value), 0);
  }
  std::set<int> keys;
  // Each entry starts with its key before the underscore. An entry without a leading number, such
  // as the empty piece after a trailing bar, makes stoi throw and the test fail.
  for (const auto& entry : Split(define.at("data3"), '|')) keys.insert(std::stoi(Split(entry, '_')[0]));
  for (int key = 1; key <= 63; ++key) EXPECT_TRUE(keys.contains(key)) << "rune key " << key;
  EXPECT_EQ(UserInfo(player), before) << "reading the constants changes nothing";
}

TEST_F(LoginChain, GameTablesArePackedAsTheClientParsesThem) {
  const TestPlayer player = Login();
  const auto list = [&](int action) {
    return Rows(Post("GetCommonList",
                     {{"actionType", action}, {"pageNum", 0}, {"pageSize", 0}, {"value1", 0}, {"value2", 0}}, player));
  };
  const auto heroes = list(11);
  ASSERT_EQ(heroes.size(), 60u);
  for (std::size_t i = 0; i < heroes.size(); ++i) {
    const auto fields = Split(heroes[i], '|');
    ASSERT_EQ(fields.size(), 11u);
    // Field 1 counts from one while i counts from zero: the row at index 0 carries "1", the last
    // one "60".
    EXPECT_EQ(fields[1], std::to_string(i + 1));
    const auto perks = Split(fields[10], '@');
    ASSERT_EQ(perks.size(), 10u) << "the basic weapon and nine perks";
    for (const auto& perk : perks) {
      const int code = std::stoi(Split(perk, '_')[0]);
      // Codes from 1000 to 2000, both ends included, are ruled out: 999 and 2001 pass.
      EXPECT_TRUE(code < 1000 || code > 2000) << perk;
    }
  }
  std::set<std::string> goods;
  for (const auto& row : list(21)) {
    const auto fields = Split(row, '|');
    goods.insert(fields[1]);
    // The last field opens with the kind of price: "0_500" would give "0".
    const std::string price = Split(fields.back(), '_')[0];
    EXPECT_TRUE(price == "0" || price == "1") << row << " is priced in gold or given for an ad";
  }
  for (const char* code : {"421", "422", "423"}) EXPECT_TRUE(goods.contains(code)) << code;
  for (const auto& row : list(31)) EXPECT_EQ(Split(row, '|').size(), 3u + 8u) << row;
  const auto relics = list(32);
  for (std::size_t i = 0; i < relics.size(); ++i) EXPECT_EQ(Split(relics[i], '|')[0], std::to_string(i + 1));
  for (const auto& row : list(33)) EXPECT_GE(Split(row, '|').size(), 4u);
  EXPECT_EQ(list(3).size(), 0u);

  const json news = Post("GetBoardList", {{"boardType", 2}, {"pageNum", 1}, {"pageSize", 3}, {"seq", 0}}, player);
  ASSERT_GE(news.at("listInfo").size(), 1u);
  // Unlike the welcome mail, whose row has "1" here, news rows must offer no item to collect.
  for (const auto& row : news.at("listInfo")) EXPECT_NE(row.at("rewardItemYN"), "1");
}

}  // namespace
}  // namespace ember::server
