/*
 * Plays the game server through its named requests, as a client would, and checks the JSON
 * answers. Each test starts with an account logged in by SetUp; small helpers post as that
 * account, and many outcomes are confirmed by asking the server again. A result of 0 means
 * accepted, and a repeated request often answers 0 too while changing nothing, so gold or counts
 * are compared after the repeat. Progress builds up inside a test: stages are won in order, and
 * the wins bring the level and rune points that later steps need. Waiting is done by advancing the
 * fixture's clock.
 */
#include "ServerFixture.h"

namespace ember::server {
namespace {

using nlohmann::json;

// A new player walks through the first hour: the intro, the tutorial's screens and the first stages.
class AccountWalk : public ServerFixture {
protected:
  // Login comes from the fixture, so the base SetUp has to run before it. As the first login of
  // the test it also gets userSeq 1, which SaveCodeMovesTheDeviceOnce relies on.
  void SetUp() override {
    ServerFixture::SetUp();
    player = Login();
  }

  // Reports the end of a run. Here gameCode 12 is a stage run, 22 the infinite mode and 31 the
  // intro; winlose is 1 for a win and 2 for a loss. Arguments go out unchecked, so a test can
  // claim a locked stage or two billion gold.
  json Result(int gameCode, int stage, int level, int winlose, int seconds, int gold) {
    return Post("SetGameResult",
                {{"gameCode", gameCode},
                 {"stage", stage},
                 {"stageLevel", level},
                 {"winlose", winlose},
                 {"gameTime", seconds},
                 {"gameResource", gold},
                 {"gameData", ""}},
                player);
  }
  // Fetches the list on each call, so the counts reflect what the test has just done. The reply is
  // held in a named variable because the loop walks references into it.
  json Quest(const std::string& id) {
    const json quests = Post("GetQuestList", {{"actionType", 1}}, player);
    for (const auto& row : quests.at("listInfo")) {
      if (row.at("questId") == id) return row;
    }
    // An unknown id gives a null json, and at() on null throws, so a missing quest fails the test
    // instead of comparing two absent counts as equal.
    return {};
  }
  // Fields read this way arrive as text, hence "30" in comparisons and the parsing in Number. Each
  // call asks the server again, so a value needed for a before-and-after check must be saved
  // before the action.
  std::string Field(const std::string& key) { return UserInfo(player).at(key); }
  int Number(const std::string& key) { return std::stoi(Field(key)); }
  json Heroes() { return UserInfo(player).at("characterInfoList"); }
  // value1 carries the number and value5 the text of an action, such as a language or a report;
  // the other values stay fixed.
  json Update(int action, int value1, const std::string& value5 = "") {
    return Post("SetServerUpdate",
                {{"actionType", action},
                 {"value1", value1},
                 {"value2", 0},
                 {"value3", 0},
                 {"value4", 0},
                 {"value5", value5},
                 {"value6", ""}},
                player);
  }

  TestPlayer player;
};

// The status goes to 1 with the intro and to 11 with action 11. An intro result that arrives late
// still must not pull it back to 1, so the field is read again after the third post.
TEST_F(AccountWalk, IntroAndTutorialFlags) {
  EXPECT_EQ(Result(31, 0, 0, 0, 0, 0).at("result"), 0);
  EXPECT_EQ(Field("mainEventStatus"), "1");
  EXPECT_EQ(Result(31, 0, 0, 0, 0, 0).at("result"), 0) << "may come twice";
  EXPECT_EQ(Field("meatPoint"), "30") << "the intro costs nothing";
  EXPECT_EQ(Update(11, 0).at("result"), 0);
  EXPECT_EQ(Field("mainEventStatus"), "11");
  Result(31, 0, 0, 0, 0, 0);
  EXPECT_EQ(Field("mainEventStatus"), "11") << "a finished tutorial is never undone";
}

TEST_F(AccountWalk, FirstStagesRaiseTheLevelAndPay) {
  // No coins collected and nothing claimed: the level-ups alone must leave enough gold.
  EXPECT_EQ(Result(12, 1, 1, 1, 200, 0).at("result"), 0);
  // Each of the two wins lifts the level by one, from 1 to 3. Other tests play the same two stages
  // just to reach level 3.
  EXPECT_EQ(Number("userLevel"), 2);
  EXPECT_EQ(Field("stage"), "1");
  EXPECT_EQ(Field("stageLevel"), "1");
  // A quest is complete when clearCount equals totalCount. Quest 4 is still open after 1-1 and
  // closes with 1-2, so it is checked on both sides of the second win.
  EXPECT_EQ(Quest("3").at("clearCount"), Quest("3").at("totalCount"));
  EXPECT_NE(Quest("4").at("clearCount"), Quest("4").at("totalCount"));
  EXPECT_EQ(Result(12, 1, 2, 1, 200, 0).at("result"), 0);
  EXPECT_EQ(Number("userLevel"), 3);
  EXPECT_EQ(Quest("4").at("clearCount"), Quest("4").at("totalCount"));
  EXPECT_GE(Number("goldPoint"), 3800);
  EXPECT_GE(Number("runeAmount"), 1);
  // The account starts with 30 food and each run costs one: 30 - 2 = 28. The clock is not advanced
  // here, so no regeneration blurs the count.
  EXPECT_EQ(Number("meatPoint"), 28);
}

TEST_F(AccountWalk, StageResultRules) {
  struct Case {
    const char* what;
    int stage, level, winlose, gold;
    const char* stageAfter;
    const char* levelAfter;
    int goldGained;
  };
  // The rows share one account and run in order. The locked 1-3 must come before any win, and the
  // replay of 1-1 counts as a replay only because the row above it has just won that stage.
  const Case cases[] = {
      {"a locked stage answers 0 without progress", 1, 3, 1, 0, "0", "0", 0},
      {"a loss carries stage 0 and pays its coins", 0, 0, 2, 120, "0", "0", 120},
      {"gold is bounded", 0, 0, 2, 2'000'000'000, "0", "0", 100000},
      {"the next sub-level advances", 1, 1, 1, 0, "1", "1", 0},
      {"a replay does not move progress", 1, 1, 1, 10, "1", "1", 10},
  };
  for (const auto& c : cases) {
    // Gold and level are taken again for each row, since the rows before it have already changed
    // both.
    const int goldBefore = Number("goldPoint");
    const int levelBefore = Number("userLevel");
    EXPECT_EQ(Result(12, c.stage, c.level, c.winlose, 0, c.gold).at("result"), 0) << c.what;
    EXPECT_EQ(Field("stage"), c.stageAfter) << c.what;
    EXPECT_EQ(Field("stageLevel"), c.levelAfter) << c.what;
    // A level-up pays its own gold; count only the run's coins.
    const int levelGold = (Number("userLevel") - levelBefore) * 1000;
    // If winning 1-1 lifts the level from 1 to 2 and the gold by 1000, levelGold is 1000 and the
    // difference comes to 0, as the row expects. Without that step the level-up would look like
    // collected coins.
    EXPECT_EQ(Number("goldPoint") - goldBefore - levelGold, c.goldGained) << c.what;
  }
}

TEST_F(AccountWalk, FoodIsFlooredAndRegenerates) {
  // Two runs more than the 30 food of a new account, so the last ones start from nothing and would
  // push an unfloored count to -2.
  for (int run = 0; run < 32; ++run) Result(12, 0, 0, 2, 0, 0);
  EXPECT_EQ(Number("meatPoint"), 0);
  // One food returns every 300 seconds: 910 seconds give three and leave 10 over. The later 30000
  // seconds would be worth 100, far past the maximum of 30.
  clock->Advance(300 * 3 + 10);
  EXPECT_EQ(Number("meatPoint"), 3);
  clock->Advance(300 * 100);
  EXPECT_EQ(Number("meatPoint"), 30) << "regeneration stops at the maximum";
}

TEST_F(AccountWalk, InfiniteKeepsTheBestTime) {
  // The longer time is the better one and is posted first; a server that kept the latest run would
  // show 100 at the end of the row instead of 300.
  Result(22, 0, 0, 0, 300, 10);
  Result(22, 0, 0, 0, 100, 10);
  const json board = Post("GetCommonList",
                          {{"actionType", 2}, {"pageNum", 1}, {"pageSize", 100}, {"value1", 0}, {"value2", 0}}, player);
  EXPECT_EQ(board.at("commonList").at(0).at("data"), fmt::format("1|1|1|{}|1|300", Field("nickname")));
}

TEST_F(AccountWalk, RankingsPutTheCallerFirstAndShareRanksOnTies) {
  const TestPlayer second = Login();
  const TestPlayer third = Login();
  // Result always posts as the player, so this lambda sends the same request for whichever account
  // is named.
  const auto win = [&](const TestPlayer& who, int level) {
    Post("SetGameResult",
         {{"gameCode", 12},
          {"stage", 1},
          {"stageLevel", level},
          {"winlose", 1},
          {"gameTime", 0},
          {"gameResource", 0},
          {"gameData", ""}},
         who);
  };
  // The order of the wins matters: the player reaches 1-2 before the second account does, and that
  // decides who is listed first among equals.
  win(player, 1);
  win(player, 2);
  win(second, 1);
  win(second, 2);
  win(third, 1);
  const json board = Post("GetCommonList",
                          {{"actionType", 1}, {"pageNum", 1}, {"pageSize", 100}, {"value1", 0}, {"value2", 0}}, third);
  std::vector<std::string> rows;
  for (const auto& row : board.at("commonList")) rows.push_back(row.at("data"));
  // The third player asks and therefore appears twice, once in the caller's row and once at the
  // ranked place. The ranks run 1, 1, 3: after a tie of two, rank 2 is skipped.
  ASSERT_EQ(rows.size(), 4u) << "the caller, then the three players who cleared something";
  EXPECT_EQ(rows[0].substr(0, rows[0].find('|')), "3");
  EXPECT_EQ(rows[1].substr(0, 4), "1|1|");
  EXPECT_EQ(rows[2].substr(0, 4), "1|2|") << "a tie shares the rank; the first to get there is listed first";
  EXPECT_EQ(rows[3].substr(0, 4), "3|3|");
}

TEST_F(AccountWalk, BonusHeroForSubLevelFive) {
  // The levels are won one after another because a locked stage answers 0 without progress, so a
  // jump straight to 5 would fail silently.
  for (int level = 1; level <= 5; ++level) Result(12, 1, level, 1, 0, 0);
  bool found = false;
  // charType is a number in the reply, unlike charLevel, which is text; comparing it with "21"
  // would never match.
  for (const auto& hero : Heroes()) found |= hero.at("charType") == 21;
  EXPECT_TRUE(found) << "sub-level 5 of stage 1 gives hero 21";
}

TEST_F(AccountWalk, NicknameIsFreeOnceThenCostsGold) {
  // The lambda returns a copy of the result, since a plain lambda return drops the reference that
  // at() gives into the temporary reply.
  const auto rename = [&](const std::string& name) {
    return Post("SetCharacter", {{"actionType", 7}, {"charSeq", 0}, {"charType", 0}, {"value", name}}, player)
        .at("result");
  };
  const int gold = Number("goldPoint");
  EXPECT_EQ(rename("Blaze"), 0);
  EXPECT_EQ(Field("nickname"), "Blaze");
  EXPECT_EQ(Number("goldPoint"), gold);
  EXPECT_EQ(Quest("2").at("clearCount"), Quest("2").at("totalCount"));
  EXPECT_EQ(rename("Blaze"), 0) << "a repeat is harmless and free";
  EXPECT_EQ(rename("Cinder"), 0);
  // Four steps cost 1000 in all: the first name is free, repeating it is free, and only the change
  // to Cinder is charged.
  EXPECT_EQ(Number("goldPoint"), gold - 1000);
  // The bar is refused along with blank, empty, overlong and tabbed names; ranking rows use it to
  // separate their fields and carry the nickname among them.
  for (const char* bad : {"a|b", "", "   ", "tab\there", "far too long a nickname"}) {
    EXPECT_EQ(rename(bad), -10105) << bad;
  }
  // The refused names must leave the last accepted one in place.
  EXPECT_EQ(Field("nickname"), "Cinder");
}

TEST_F(AccountWalk, HeroUpgradesSpendCopies) {
  const json hero = Heroes().at(0);
  const auto upgrade = [&] {
    return Post("SetCharacter", {{"actionType", 11}, {"charSeq", 0}, {"charType", hero.at("charType")}, {"value", ""}},
                player)
        .at("result");
  };
  EXPECT_EQ(upgrade(), 0);
  EXPECT_EQ(upgrade(), 0);
  EXPECT_EQ(Heroes().at(0).at("charLevel"), "3");
  // The count stops at 1 and the next upgrade is refused, so the last copy is the hero itself and
  // cannot be spent.
  EXPECT_EQ(Heroes().at(0).at("charCurrentCount"), "1");
  EXPECT_EQ(upgrade(), -10105) << "no copies left";
}

TEST_F(AccountWalk, TeamHoldsOneUntilLevelThreeThenThree) {
  SetGold(player, 100000);
  for (int hero : {2, 3, 4}) {
    EXPECT_EQ(Post("SetCharacter", {{"actionType", 1}, {"charSeq", 0}, {"charType", hero}, {"value", ""}}, player)
                  .at("result"),
              0);
  }
  // Action 1 puts a hero on the team and action 2 takes it off, with charAttackType sent to match.
  const auto team = [&](int action, std::int64_t seq) {
    return Post("SetAttackTeam",
                {{"actionType", action},
                 {"charSeq", seq},
                 {"currentAttackType", 0},
                 {"charAttackType", action == 1 ? "1000" : "0000"}},
                player)
        .at("result");
  };
  // The ids are saved before the team changes, because the list is later ordered by who joined
  // first. The hero at index 0 is already on the team, which is why adding index 1 is refused at
  // first and index 3 is one too many later.
  std::vector<std::int64_t> seqs;
  for (const auto& hero : Heroes()) seqs.push_back(hero.at("charSeq"));
  EXPECT_NE(team(1, seqs[1]), 0) << "one member below level 3";
  Result(12, 1, 1, 1, 0, 0);
  Result(12, 1, 2, 1, 0, 0);
  EXPECT_EQ(team(1, seqs[1]), 0);
  EXPECT_EQ(team(1, seqs[1]), 0) << "a repeat";
  EXPECT_EQ(team(1, seqs[2]), 0);
  EXPECT_NE(team(1, seqs[3]), 0) << "three at most";
  // Members are listed in the order they joined, so every screen puts the same hero in the same slot.
  const json heroes = Heroes();
  EXPECT_EQ(heroes.at(0).at("charSeq"), seqs[0]);
  EXPECT_EQ(heroes.at(1).at("charSeq"), seqs[1]);
  EXPECT_EQ(heroes.at(2).at("charSeq"), seqs[2]);
  // Strictly less: each join needs its own updateTime for the order of the slots to be settled.
  EXPECT_LT(heroes.at(0).at("updateTime"), heroes.at(1).at("updateTime"));
  for (auto seq : {seqs[0], seqs[1], seqs[2]}) EXPECT_EQ(team(2, seq), 0);
  for (const auto& hero : Heroes()) EXPECT_EQ(hero.at("charAttackType"), "0000") << "an empty team is allowed";
  // Read after the team has been emptied, so the quest stays complete even with nobody on it.
  EXPECT_EQ(Quest("6").at("clearCount"), Quest("6").at("totalCount"));
}

TEST_F(AccountWalk, RecruitingDealsThreeAndGrantsTheWon) {
  const json first = Post("SetGambleAction", {{"actionType", 1}, {"seq", 0}}, player);
  ASSERT_EQ(first.at("result"), 0);
  ASSERT_EQ(first.at("list").size(), 3u);
  std::set<std::string> codes;
  std::string won;
  std::vector<std::string> open;
  for (const auto& row : first.at("list")) {
    const std::string data = row.at("data");
    const std::string code = data.substr(0, data.find('|'));
    // The last character of a row tells whether it was won. The new entry in open is made only
    // when the card was not won, so open ends with the two codes that can still be bought.
    codes.insert(code);
    (data.back() == '1' ? won : open.emplace_back()) = code;
  }
  EXPECT_EQ(codes.size(), 3u);
  ASSERT_EQ(open.size(), 2u);
  EXPECT_NE(won, "1") << "the first recruit wins a hero the player lacks";
  EXPECT_EQ(Heroes().size(), 2u);
  EXPECT_EQ(Field("itemTicket"), "0|0|1");

  // The gold is exactly the sum of both prices, 17800. After action 3 and its repeat 12900 must
  // remain, and after action 4 nothing, so any double charge shows up.
  SetGold(player, 4900 + 12900);
  const json second = Post("SetGambleAction", {{"actionType", 3}, {"seq", std::stoi(open[0])}}, player);
  ASSERT_EQ(second.at("result"), 0);
  int wonRows = 0;
  for (const auto& row : second.at("list")) wonRows += row.at("data").get<std::string>().back() == '1';
  EXPECT_EQ(wonRows, 2);
  EXPECT_EQ(Post("SetGambleAction", {{"actionType", 3}, {"seq", std::stoi(open[0])}}, player).at("result"), 0)
      << "a repeat is harmless";
  EXPECT_EQ(Number("goldPoint"), 12900);
  // A card already won cannot be bought. This refusal must cost nothing either, or the 12900 for
  // the next line would be short.
  EXPECT_NE(Post("SetGambleAction", {{"actionType", 4}, {"seq", std::stoi(won)}}, player).at("result"), 0);
  EXPECT_EQ(Post("SetGambleAction", {{"actionType", 4}, {"seq", std::stoi(open[1])}}, player).at("result"), 0);
  EXPECT_EQ(Number("goldPoint"), 0);
  // The starting hero, the one won and the two bought.
  EXPECT_EQ(Heroes().size(), 4u);
  EXPECT_NE(Post("SetGambleAction", {{"actionType", 2}, {"seq", 0}}, player).at("result"), 0) << "no gold left";
}

TEST_F(AccountWalk, RelicsDrawEquipAndUpgrade) {
  SetGold(player, 30000);
  json reply;
  reply = Post("SetRelicItemAction", {{"actionType", 8}, {"itemSeq", 0}}, player);
  ASSERT_EQ(reply.at("result"), 0);
  EXPECT_FALSE(reply.at("relicItemCode").get<std::string>().empty());
  for (int draw = 0; draw < 20; ++draw) Post("SetRelicItemAction", {{"actionType", 9}, {"itemSeq", 0}}, player);
  // The 20 draws and the single action 8 before them take 20000 together, which is 1000 a draw
  // with action 8 free.
  EXPECT_EQ(Number("goldPoint"), 10000);
  reply = Post("SetRelicItemAction", {{"actionType", 1}, {"itemSeq", 0}}, player);
  // A copy, not a reference: spare points into it later, and reply is overwritten in the meantime.
  const json relics = reply.at("relicItemList");
  // At least ten different relics are needed, or the limit of nine equipped could not be reached
  // and passed.
  ASSERT_GE(relics.size(), 10u);
  int equipped = 0;
  for (const auto& relic : relics) {
    const auto result = Post("SetRelicItemAction", {{"actionType", 2}, {"itemSeq", relic.at("itemSeq")}}, player);
    equipped += result.at("result") == 0;
  }
  EXPECT_EQ(equipped, 9) << "nine equipped at most";
  // An upgrade uses up one copy, so the relic must be one drawn more than once. Counts are text,
  // hence the comparison with "1".
  const auto spare = std::find_if(relics.begin(), relics.end(), [](const json& r) { return r.at("itemCount") != "1"; });
  ASSERT_NE(spare, relics.end());
  reply = Post("SetRelicItemAction", {{"actionType", 7}, {"itemSeq", spare->at("itemSeq")}}, player);
  ASSERT_EQ(reply.at("result"), 0);
  for (const auto& relic : reply.at("relicItemList")) {
    if (relic.at("itemSeq") == spare->at("itemSeq")) {
      EXPECT_EQ(relic.at("itemUpgrade"), "1");
      EXPECT_EQ(std::stoi(relic.at("itemCount").get<std::string>()),
                std::stoi(spare->at("itemCount").get<std::string>()) - 1);
    }
  }
  // The order of the list does not move between answers.
  std::vector<json> seqs;
  for (const auto& relic : reply.at("relicItemList")) seqs.push_back(relic.at("itemSeq"));
  std::vector<json> again;
  const json unequipped = Post("SetRelicItemAction", {{"actionType", 3}, {"itemSeq", seqs[0]}}, player);
  for (const auto& relic : unequipped.at("relicItemList")) {
    again.push_back(relic.at("itemSeq"));
  }
  EXPECT_EQ(seqs, again);
}

TEST_F(AccountWalk, RunesFollowTheTree) {
  // This request answers its result as text, so the codes below are compared with strings.
  const auto activate = [&](int floor, const std::string& key) {
    return Post("SetPSTAction", {{"actionType", 1}, {"targetUserSeq", 0}, {"row", floor}, {"column", key}}, player);
  };
  json reply = activate(1, "2");
  EXPECT_EQ(reply.at("result"), "-20001") << "no rune point yet";
  EXPECT_EQ(reply.at("pstInfo"), "");
  EXPECT_EQ(reply.at("myPSTPoint"), "0");
  Result(12, 1, 1, 1, 0, 0);
  Result(12, 1, 2, 1, 0, 0);
  // The points are read rather than assumed, and later checks count down from this value.
  const int points = Number("runeAmount");
  // Floor 1 has no rune yet, so floor 2 is refused for its place in the tree, not for a lack of
  // points. Once "4" is active on floor 1, floor 2 accepts "19".
  EXPECT_EQ(activate(2, "9").at("result"), "-20003") << "only the next floor";
  EXPECT_EQ(activate(1, "9").at("result"), "-20003") << "a key that floor 1 does not offer";
  reply = activate(1, "4");
  EXPECT_EQ(reply.at("result"), "0");
  EXPECT_EQ(reply.at("pstInfo"), "4");
  EXPECT_EQ(reply.at("myPSTPoint"), std::to_string(points - 1));
  EXPECT_EQ(activate(1, "4").at("myPSTPoint"), std::to_string(points - 1)) << "a repeat is free";
  EXPECT_EQ(activate(2, "19").at("pstInfo"), "4|19");
  EXPECT_EQ(Post("SetPSTAction", {{"actionType", 11}, {"targetUserSeq", 0}, {"row", 1}, {"column", "1"}}, player)
                .at("result"),
            "0");
  EXPECT_EQ(Quest("7").at("clearCount"), Quest("7").at("totalCount"));
}

TEST_F(AccountWalk, QuestsPayOnceAndOnlyWhenComplete) {
  const auto claim = [&](int id) {
    return Post("SetReward", {{"actionType", 302}, {"value1", id}, {"value2", 0}, {"value3", 0}, {"value4", 0}}, player)
        .at("result");
  };
  const int gold = Number("goldPoint");
  EXPECT_NE(claim(3), 0) << "not complete";
  EXPECT_EQ(claim(1), 0);
  EXPECT_EQ(claim(1), 0) << "a repeat";
  // Compared after both claims: each answered 0, yet 500 was paid once.
  EXPECT_EQ(Number("goldPoint"), gold + 500);
  EXPECT_EQ(Quest("1").at("rewardYN"), "2");
  EXPECT_NE(claim(999), 0);
}

TEST_F(AccountWalk, MailIsReceivedOnce) {
  const auto mails = [&] {
    return Post("GetBoardList", {{"boardType", 1}, {"pageNum", 1}, {"pageSize", 100}, {"seq", 0}}, player)
        .at("listInfo");
  };
  const std::string seq = mails().at(0).at("seq");
  const auto act = [&](int action, int mail) {
    return Post("SetBoardAction", {{"actionType", action}, {"boardType", 1}, {"seq", mail}, {"title", "0"}}, player);
  };
  const int gold = Number("goldPoint");
  EXPECT_EQ(act(4, std::stoi(seq)).at("result"), 0);
  EXPECT_EQ(act(4, std::stoi(seq)).at("result"), 0);
  // Mail 0 names no single mail. Action 5 finds nothing left to pay here, while action 6 with the
  // same 0 empties the box.
  EXPECT_EQ(act(5, 0).at("result"), 0);
  EXPECT_EQ(Number("goldPoint"), gold + 1000) << "the welcome gold, once";
  EXPECT_EQ(mails().at(0).at("rewardItemYN"), "2");
  EXPECT_EQ(act(6, 0).at("result"), 0);
  EXPECT_EQ(mails().size(), 0u);
}

TEST_F(AccountWalk, ShopGoodsForAdsAndGold) {
  const int food = Number("meatPoint");
  EXPECT_EQ(Update(3011, 422).at("result"), 0);
  // A new account already holds 30 food, so this reaches 40: bought food may pass the maximum at
  // which regeneration stops.
  EXPECT_EQ(Number("meatPoint"), food + 10);
  EXPECT_NE(Update(3011, 422).at("result"), 0) << "cooling down";
  // 7140 seconds later the goods are available again, a minute short of two hours, which leaves
  // room for a client whose countdown began a little earlier.
  clock->Advance(7200 - 60);
  EXPECT_EQ(Update(3011, 422).at("result"), 0) << "the client's clock starts first";
  EXPECT_EQ(Update(3011, 421).at("result"), 0);
  EXPECT_EQ(Quest("8").at("clearCount"), Quest("8").at("totalCount"));
  SetGold(player, 1500);
  EXPECT_EQ(Update(4011, 423).at("result"), 0);
  EXPECT_EQ(Number("goldPoint"), 500);
  // 500 gold is left and the goods cost 1000, so the second purchase fails.
  EXPECT_NE(Update(4011, 423).at("result"), 0);
  EXPECT_NE(Update(4011, 421).at("result"), 0) << "ad goods are not sold";
  EXPECT_EQ(Update(9001, 0, "ko").at("result"), 0);
  EXPECT_EQ(Field("language"), "ko");
}

TEST_F(AccountWalk, ChatIsSharedOldestFirstAndBlockable) {
  const TestPlayer other = Login();
  const auto say = [&](const TestPlayer& who, const std::string& text) {
    return Post("SetBoardAction", {{"actionType", 1}, {"boardType", 3}, {"seq", 0}, {"title", text}}, who);
  };
  const auto poll = [&](const TestPlayer& who, std::int64_t seq) {
    return Post("GetBoardList", {{"boardType", 3}, {"pageNum", 1}, {"pageSize", 100}, {"seq", seq}}, who);
  };
  // The outer spaces are trimmed, while quotes, backslash and Hangul must come back unchanged.
  EXPECT_EQ(say(player, "  hello \"there\" \\ 안녕  ").at("result"), 0);
  EXPECT_EQ(say(other, "hi").at("result"), 0);
  json rows = poll(player, 0).at("listInfo");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows.at(0).at("userSeq"), "") << "the greeting is a system row";
  ASSERT_EQ(Update(9001, 0, "ko").at("result"), 0);
  EXPECT_EQ(poll(player, 0).at("listInfo").at(0).at("title"),
            "엠버가드 채팅에 오신 것을 환영합니다! 서로 배려해 주세요.")
      << "each reader meets the greeting in their own language";
  EXPECT_EQ(poll(other, 0).at("listInfo").at(0).at("title"), "Welcome to the Emberguard chat! Be kind to each other.");
  EXPECT_EQ(rows.at(1).at("title"), "hello \"there\" \\ 안녕");
  EXPECT_EQ(rows.at(1).at("userSeq"), UserInfo(player).at("userSeq"));
  EXPECT_EQ(rows.at(2).at("senderName"), UserInfo(other).at("nickname"));
  const std::int64_t newest = std::stoll(rows.at(2).at("seq").get<std::string>());
  // Polling with the newest seq returns only rows after it. An empty answer is still a success and
  // still carries alarmData.
  const json nothing = poll(player, newest);
  EXPECT_EQ(nothing.at("result"), 0);
  EXPECT_EQ(nothing.at("listInfo").size(), 0u);
  EXPECT_TRUE(nothing.contains("alarmData"));

  const int otherSeq = std::stoi(UserInfo(other).at("userSeq").get<std::string>());
  EXPECT_EQ(Update(9004, otherSeq, "rude\nwords").at("result"), 0) << "a report may hold a line break";
  EXPECT_NE(Update(9004, 999, "nobody").at("result"), 0);
  EXPECT_EQ(Update(9005, otherSeq).at("result"), 0);
  say(other, "after the block");
  // The block works for the reader who set it: the player no longer sees the row, while its sender
  // still does.
  EXPECT_EQ(poll(player, newest).at("listInfo").size(), 0u);
  EXPECT_EQ(poll(other, newest).at("listInfo").size(), 1u);
  for (int i = 0; i < 10; ++i) say(other, "spam");
  // By now the other account has sent twelve messages without the clock being advanced, and the
  // thirteenth is refused. The loop does not check at which one the refusals begin.
  EXPECT_EQ(say(other, "spam").at("result"), -30001);
}

TEST_F(AccountWalk, OtherPlayersShowOnlyTheirTeamAndPublicCounts) {
  const TestPlayer other = Login();
  const std::string seq = UserInfo(other).at("userSeq");
  const json target = Post("GetUserInfoTarget", {{"actionType", 0}, {"targetUserSeq", std::stoi(seq)}}, player);
  ASSERT_EQ(target.at("result"), 0);
  EXPECT_EQ(target.at("characterInfoList").size(), 1u);
  EXPECT_EQ(target.at("ranking").get<std::string>().find('|') != std::string::npos, true);
  EXPECT_EQ(target.at("etcInfo"), "0:00|0|1");
  // Private values must be absent from the reply altogether, not merely empty.
  EXPECT_FALSE(target.contains("goldPoint"));
  EXPECT_FALSE(target.contains("token"));
  EXPECT_NE(Post("GetUserInfoTarget", {{"actionType", 0}, {"targetUserSeq", 999}}, player).at("result"), 0);
}

TEST_F(AccountWalk, SaveCodeMovesTheDeviceOnce) {
  const TestPlayer phone = Login();
  const std::string code =
      Post("SetAccountAction", {{"actionType", 1}, {"tempPassword", ""}, {"deviceId", ""}}, player).at("tempPassword");
  EXPECT_EQ(code.size(), 12u);
  const auto load = [&](const std::string& entered, const std::string& device) {
    return Post("SetAccountAction", {{"actionType", 2}, {"tempPassword", entered}, {"deviceId", device}}, phone)
        .at("result");
  };
  // The code itself is right here; only the device is wrong. The refusal must not use the code up,
  // since the same code succeeds two lines below.
  EXPECT_EQ(load(code, player.uuid), -40115) << "only the caller's own device moves";
  EXPECT_EQ(load("WRONGCODE123", phone.uuid), -40115);
  EXPECT_EQ(load(code, phone.uuid), 0);
  EXPECT_EQ(UserInfo(Login(phone.uuid)).at("userSeq"), "1") << "the phone now plays the first account";
  // The phone logs in again after the move, so the second attempt comes from the account it now
  // plays. A used, a mistyped and an expired code all get the same answer.
  const TestPlayer phoneAgain = Login(phone.uuid);
  EXPECT_EQ(Post("SetAccountAction", {{"actionType", 2}, {"tempPassword", code}, {"deviceId", phone.uuid}}, phoneAgain)
                .at("result"),
            -40115)
      << "single use";
}

TEST_F(AccountWalk, SaveCodesExpire) {
  const std::string code =
      Post("SetAccountAction", {{"actionType", 1}, {"tempPassword", ""}, {"deviceId", ""}}, player).at("tempPassword");
  const TestPlayer phone = Login();
  // One second more than a day. The phone and the code are otherwise as in a load that succeeds,
  // so age alone causes the refusal.
  clock->Advance(86400 + 1);
  EXPECT_EQ(Post("SetAccountAction", {{"actionType", 2}, {"tempPassword", code}, {"deviceId", phone.uuid}}, phone)
                .at("result"),
            -40115);
}

TEST_F(AccountWalk, SnsEntryIsStored) {
  // The url points at the local machine, so the test contacts nothing outside even if it were
  // opened. The empty email is accepted.
  EXPECT_EQ(
      Post("SetSNSAction",
           {{"actionType", 2}, {"url", "http://127.0.0.1:1/never-fetched"}, {"comment", "fun"}, {"email", ""}}, player)
          .at("result"),
      0);
}

}  // namespace
}  // namespace ember::server
