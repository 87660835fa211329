/*
 * Covers the store for player and server data: packed texts from the server go in, and typed
 * fields, hero lists, rune pages, rankings and rewards come out. Bad input must throw
 * PackedListError before anything stored has changed. Rune and relic bonuses leave the container
 * through the TeamPassives interface, so a recording version of it lets the tests check the calls
 * and their order. The last tests fix what a reset clears and what it keeps.
 */
#include "data/DataContainer.h"

#include "data/ImageContainer.h"
#include "data/PackedList.h"
#include "data/TableRows.h"
#include "data/TeamPassives.h"

namespace ember {
namespace {

using test::Rows;

TEST(DataContainer, ReadsTicketsAndServerConstants) {
  DataContainer data;
  data.Set_RelicTicketCnt("5|2|7");
  // The last of the three numbers is the one kept here.
  EXPECT_EQ(data.normalRelicTicket, 7);

  // In the first argument "_" splits the values and "|" parts the normal stages from the boss
  // stages. The infinite mode gets the same lists whatever the second argument holds. The third
  // argument is a list of number_value pairs.
  data.SetGlobalDefine("10_20_30|100_200", "ignored", "1_0.5|7_2");
  EXPECT_THAT(data.globalDefine.stageMon, testing::ElementsAre(10, 20, 30));
  EXPECT_THAT(data.globalDefine.stageBoss, testing::ElementsAre(100, 200));
  EXPECT_EQ(data.globalDefine.infiniteStageMon, data.globalDefine.stageMon);
  EXPECT_EQ(data.globalDefine.infiniteStageBoss, data.globalDefine.stageBoss);
  ASSERT_EQ(data.globalDefine.serverRunInfos.size(), 2u);
  EXPECT_EQ(data.globalDefine.serverRunInfos[1].num, 7);
  EXPECT_FLOAT_EQ(data.globalDefine.serverRunInfos[0].passiveRunValue, 0.5f);
}

TEST(DataContainer, AMalformedListChangesNothing) {
  DataContainer data;
  // Valid values go in first, so that a partial overwrite by one of the calls below would show.
  data.SetGlobalDefine("1_2|3", "", "1_0.5");
  data.normalRelicTicket = 4;
  data.userGold = 900;
  struct Case {
    const char* what;
    std::function<void()> parse;
  };
  for (const Case& c : {
           Case{"ticket list too short", [&] { data.Set_RelicTicketCnt("5|2"); }},
           Case{"ticket not a number", [&] { data.Set_RelicTicketCnt("5|2|x"); }},
           Case{"stage list without bosses", [&] { data.SetGlobalDefine("1_2", "", "1_0.5"); }},
           Case{"empty multiplier", [&] { data.SetGlobalDefine("1__2|3", "", "1_0.5"); }},
           Case{"passive without value", [&] { data.SetGlobalDefine("1|3", "", "1_0.5|7"); }},
           Case{"gold not a number", [&] { data.LoadUserData("n", "1", "9.5", "1", "1", "1", "1"); }},
       }) {
    SCOPED_TRACE(c.what);
    EXPECT_THROW(c.parse(), PackedListError);
  }
  EXPECT_EQ(data.normalRelicTicket, 4);
  EXPECT_EQ(data.userGold, 900);
  // One of the failing calls had a valid stage list, "1|3", and a bad third argument. The list is
  // still 1 and 2, so nothing is stored until the whole input has been read.
  EXPECT_THAT(data.globalDefine.stageMon, testing::ElementsAre(1, 2));
  EXPECT_EQ(data.globalDefine.serverRunInfos.size(), 1u);
}

TEST(DataContainer, ReadsTheHeroTable) {
  DataContainer data;
  data.characterLangData.lang = {{{"검사", "궁수"}}, {{"Swordsman", "Archer"}}};
  ImageContainer images;
  images.charSpriteList = {"hero_face_1", "hero_face_2"};
  SetCurrentLanguage(1);
  // The sixth field is the cash price in thousandths: 1500 becomes "1.5" and 2000 becomes "2". The
  // last field joins the weapon skill code and its level codes with "@", and the level codes may
  // be absent.
  data.SetCharacterInfo(Rows({"Sword|1|10|5|100|1500|3|0.1|30|1|101", "Bow|7|12|4|90|2000|4|0.2|30|2|102@1@2"}),
                        images);
  ASSERT_EQ(data.characterInfoList.size(), 2u);
  const CharacterInfo& bow = data.characterInfoList[1];
  // The hero's code is 7, so neither this name nor the picture follows the code.
  EXPECT_EQ(bow.objName, "hero_1");
  EXPECT_EQ(bow.chrSprite, "hero_face_2");
  EXPECT_EQ(bow.chrName, "Archer");
  EXPECT_EQ(bow.weaponSkillCode, "102");
  EXPECT_THAT(bow.levelCodeList, testing::ElementsAre("1", "2"));
  EXPECT_EQ(data.characterInfoList[0].chrPrice_Cash, "1.5");
  EXPECT_EQ(bow.chrPrice_Cash, "2");
  EXPECT_TRUE(data.characterInfoList[0].levelCodeList.empty());
  // Returns a pointer into the list, not a copy, so it must not be kept across a reload of the
  // table. Codes are compared as text, which is why "07" does not find "7".
  EXPECT_EQ(data.FindCharacterInfo("7"), &bow);
  EXPECT_EQ(data.FindCharacterInfo("07"), nullptr);

  EXPECT_THROW(data.SetCharacterInfo(Rows({"Short|2|1"}), images), PackedListError);
  EXPECT_EQ(data.characterInfoList.size(), 2u);
}

TEST(DataContainer, BuildsRunePagesOfNine) {
  DataContainer data;
  // Empty parts are dropped before the numbering: "5" is the third part, yet it becomes rune
  // number 2.
  data.SetRuneInfo({.result = "0", .pstInfo = "3||5|"});
  ASSERT_EQ(data.runeInfoList.size(), 1u);
  EXPECT_EQ(data.runeInfoListlength, 2);
  EXPECT_EQ(data.runeInfoList[0].runeInfos[1].pstNum, "2");
  EXPECT_EQ(data.runeInfoList[0].runeInfos[1].pstKey, "5");

  data.SetRuneInfo({.result = "0", .pstInfo = "1|2|3|4|5|6|7|8|9"});
  // The ninth rune fills the first page and at once opens an empty second one, so a full page is
  // followed by a page without runes. The two runes of the earlier reply are gone, since a new
  // reply replaces the pages.
  ASSERT_EQ(data.runeInfoList.size(), 2u);
  EXPECT_EQ(data.runeInfoList[0].runeInfos.size(), 9u);
  EXPECT_TRUE(data.runeInfoList[1].runeInfos.empty());
}

TEST(DataContainer, RankingsByAction) {
  DataContainer data;
  // The action number picks the target list and the row form: 1 has eight fields and ends in the
  // stage detail, 2 has six and ends in the life time. An action without a list, here 3, returns
  // false.
  EXPECT_TRUE(data.SetRankingInfo(Rows({"1|42|3|Kim|10|30|2|5"}), 1));
  EXPECT_TRUE(data.SetRankingInfo(Rows({"1|42|3|Kim|10|3600"}), 2));
  EXPECT_FALSE(data.SetRankingInfo(Rows({}), 3));
  ASSERT_EQ(data.rankInfoList.size(), 1u);
  EXPECT_EQ(data.rankInfoList[0].stageDetail, "5");
  EXPECT_EQ(data.rankInfo_InfinityList[0].lifeTime, "3600");
}

// Writes each call down as text in one list, so a single comparison checks the calls, their
// arguments and their order. Floats pass through packed::Number, which keeps 0.3 from showing its
// binary rounding error.
class RecordingPassives : public TeamPassives {
public:
  std::vector<std::string> calls;
  void SetSamplePassives(std::span<const ServerRunInfo>) override { calls.push_back("sample"); }
  void ClearRunePassives() override { calls.push_back("clear runes"); }
  void ApplyRunePassive(int key) override { calls.push_back(fmt::format("rune {}", key)); }
  void RemoveRelicPassives() override { calls.push_back("clear relics"); }
  void ApplyRelicPassive(int key, float value, int code) override {
    calls.push_back(fmt::format("relic {} {} {}", key, packed::Number(value), code));
  }
};

TEST(DataContainer, ReappliesRuneAndRelicPassives) {
  DataContainer data;
  data.SetRuneInfo({.result = "0", .pstInfo = "3|5"});
  RecordingPassives team;
  data.ChrApplayRunPassive(team);
  // Old runes are cleared before the new ones are applied; without that, a repeated call would add
  // the bonuses twice.
  EXPECT_THAT(team.calls, testing::ElementsAre("clear runes", "rune 3", "rune 5"));

  RelicSlot equipped{
      .umulData = {.itemSlot = 1, .itemCode = "4", .itemStatValue = 0.1f, .upgradeVal = 0.05f, .itemUpgrade = "3"},
      .itemOption_key = 9,
      .itemOption_value = 0.2f};
  RelicSlot empty{};
  team.calls.clear();
  std::vector<RelicSlot> slots{equipped, empty};
  DataContainer::ChrApplayRelicPassive(false, slots, team);
  DataContainer::ChrApplayRelicPassive(true, slots, team);
  // The flag decides the value: false gives 0.3 for the upgraded relic, true the bare option value
  // 0.2. The empty slot causes no call, and each run starts by removing the relic bonuses of the
  // one before.
  EXPECT_THAT(team.calls, testing::ElementsAre("clear relics", "relic 9 0.3 4", "clear relics", "relic 9 0.2 4"));
}

TEST(DataContainer, ResetKeepsRunesAndTickets) {
  DataContainer data;
  data.spot_0 = "hero_3";
  data.userProfileCharIdx = 2;
  data.normalRelicTicket = 3;
  data.SetRuneInfo({.result = "0", .pstInfo = "3"});
  data.SetMinusUserCoins(500);
  // Spending does not stop at zero; 500 taken from nothing leaves -500.
  EXPECT_EQ(data.userGold, -500);
  data.ResetDataContainer();
  // The team comes back as five empty names, not as an empty list, and the picture index returns
  // to -99 rather than 0.
  EXPECT_EQ(data.GetAttackTeam(), std::vector<std::string>(5));
  EXPECT_EQ(data.userProfileCharIdx, -99);
  EXPECT_EQ(data.userGold, 0);
  EXPECT_EQ(data.normalRelicTicket, 3);
  EXPECT_EQ(data.runeInfoListlength, 1);
  EXPECT_EQ(data.GetUpgradeLevel(PlayerPersistentUpgrades::Damage), 0);
}

TEST(DataContainer, OneRewardPerQuest) {
  // A reward text is key_count, so "11_5" means key 11 and count 5. Both parts stay text, and the
  // rewards keep the order of the quests.
  api::QuestListRe reply{.listInfo = {{.rewardItem = "1_100"}, {.rewardItem = "11_5"}}};
  std::vector<QuestReward> rewards = DataContainer::ParseReward(reply);
  ASSERT_EQ(rewards.size(), 2u);
  EXPECT_EQ(rewards[0].rwdKey, "1");
  EXPECT_EQ(rewards[1].rwdCount, "5");
}

}  // namespace
}  // namespace ember
