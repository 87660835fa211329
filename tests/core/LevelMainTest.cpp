/*
 * Checks what the lobby hands over when a run starts: the stat slots, the attack team and the
 * BattleRun record. The first test counts the calls that reach a recording TeamPassives, the
 * second calls the static team function on plain data, and the third compares BattleRun field by
 * field. The manager, its transport override and BattleRun are shared by the whole process, so the
 * tests that use them put them back at the end.
 */
#include "core/LevelMain.h"

#include "battle/BattleRun.h"
#include "core/MainManager.h"
#include "data/TeamPassives.h"
#include "engine/Services.h"
#include "net/ApiHarness.h"

namespace ember {
namespace {

// Writes down clears and stat settings in one list, so that their order can be checked as well as
// their number. The other overrides do nothing, because the test does not look at them.
class StatSlots : public TeamPassives {
public:
  std::vector<std::string> calls;
  void SetSamplePassives(std::span<const ServerRunInfo>) override {}
  void ClearRunePassives() override {}
  void ApplyRunePassive(int) override {}
  void RemoveRelicPassives() override {}
  void ApplyRelicPassive(int, float, int) override {}
  void ClearCharacterPassives(int slot) override { calls.push_back(fmt::format("clear {}", slot)); }
  void SetApplyCharacterDPS(int slot, float attack, float, float) override {
    // A whole float is written without decimals, hence "attack 102" in the expected calls.
    calls.push_back(fmt::format("slot {} attack {}", slot, attack));
  }
};

api::CharInfoData Owned(int number, const char* attackType) {
  api::CharInfoData hero;
  hero.charType = number;
  hero.charAttackType = attackType;
  return hero;
}

TEST(LevelMain, EachStartRefillsTheTeamSlotsWithoutStacking) {
  Services::Get() = Services{};
  World world;
  testing_net::FakeTransport transport;
  MainManager::transportOverride = &transport;
  StatSlots slots;
  MainManager& mm = MainManager::Instance();
  mm.SetHolderDPS(&slots);
  LevelMain& lobby = world.Create("LevelMain").Add<LevelMain>();
  world.Tick();
  DataContainer& data = mm.dataContainer();
  for (int hero = 0; hero < 4; ++hero) {
    // Hero number n is found as hero_(n - 1), so number 3 is hero_2 with attack 102 and number 1
    // is hero_0 with attack 100.
    data.characterInfoList.push_back({.objName = fmt::format("hero_{}", hero),
                                      .stat_Attack = std::to_string(100 + hero),
                                      .stat_Defense = "1",
                                      .stat_Life = "10"});
  }
  // In the owned list's order, not the team's; a hero missing from the table leaves its slot empty.
  data.pocketCharacters = {Owned(3, "1000"), Owned(2, "0000"), Owned(9, "1000"), Owned(1, "1000")};
  data.userFood = 0;
  data.spot_0 = "hero_2";
  lobby.StartInfiniteMode();  // refused: no food
  lobby.StartInfiniteMode();
  EXPECT_TRUE(lobby.popupShown);
  // Each slot is cleared before it is set, which keeps a repeated start from adding up. Even a
  // start refused for lack of food makes these four calls, so two starts give the list twice.
  const std::vector<std::string> once = {"clear 0", "slot 0 attack 102", "clear 2", "slot 2 attack 100"};
  std::vector<std::string> twice = once;
  twice.insert(twice.end(), once.begin(), once.end());
  EXPECT_EQ(slots.calls, twice);
  MainManager::ForceClose();
  // The transport is a local of this test; a pointer left behind would dangle in the next one.
  MainManager::transportOverride = nullptr;
}

api::CharInfoData Member(int number, const char* attackType, const char* joined, const char* level = "1") {
  api::CharInfoData hero = Owned(number, attackType);
  hero.updateTime = joined;
  hero.charLevel = level;
  return hero;
}

TEST(LevelMain, TheAttackTeamIsTheTeamMembersInTheOrderTheyJoined) {
  struct Case {
    std::vector<api::CharInfoData> owned;
    std::vector<std::string> team, levels;
  };
  // The join times are padded with zeros to one width, so text order equals number order. In the
  // last case the members joined at 30, 10 and 20, which gives heroes 5, 7 and 1, that is hero_4,
  // hero_6 and hero_0; each level moves with its hero.
  const std::vector<Case> cases = {
      {{}, {"", "", ""}, {"", "", ""}},
      {{Member(4, "0000", "1"), Member(2, "1000", "00000000000000000009", "3")}, {"hero_1", "", ""}, {"3", "", ""}},
      {{Member(1, "1000", "00000000000000000030"), Member(5, "1000", "00000000000000000010", "2"),
        Member(3, "0000", "00000000000000000001"), Member(7, "1000", "00000000000000000020", "4")},
       {"hero_4", "hero_6", "hero_0"},
       {"2", "4", "1"}},
  };
  for (const Case& c : cases) {
    DataContainer data;
    // An old name must go even when the owned list is empty, while the spot after the first three
    // is left alone.
    data.spot_0 = "hero_9";
    data.spot_3 = "kept";
    LevelMain::SetAttackTeamFromRecord(c.owned, data);
    EXPECT_EQ((std::vector<std::string>{data.spot_0, data.spot_1, data.spot_2}), c.team);
    EXPECT_EQ((std::vector<std::string>{data.spot_0_CurrentLevel, data.spot_1_CurrentLevel, data.spot_2_CurrentLevel}),
              c.levels);
    EXPECT_EQ(data.spot_3, "kept");
  }
}

TEST(LevelMain, AMissionStartHandsTheChosenRunToTheBattle) {
  Services::Get() = Services{};
  World world;
  // These scenes build nothing: only the record is read afterwards, not the scene that follows.
  world.RegisterScene(3, "04.MainGame", [](World&) {});
  world.RegisterScene(7, "Stage2", [](World&) {});
  testing_net::FakeTransport transport;
  MainManager::transportOverride = &transport;
  MainManager& mm = MainManager::Instance();
  LevelMain& lobby = world.Create("LevelMain").Add<LevelMain>();
  world.Tick();
  DataContainer& data = mm.dataContainer();
  data.SetSelectedStage(2, 7);
  data.spot_0 = "hero_3";
  data.spot_1 = "hero_1";
  data.formation = FormationType::Type3;
  data.globalDefine.stageMon = {11, 12, 13};
  data.globalDefine.stageBoss = {21, 22, 23, 24, 25, 26};
  mm.saveSpeedUpValue = 0.5f;
  // Start from the defaults, since the monster check below expects them in places the stage leaves
  // open.
  BattleRun::Current() = BattleRun{};
  lobby.StartMissoin();
  const BattleRun& run = BattleRun::Current();
  EXPECT_EQ(run.gameMode, game_mode::kMission);
  EXPECT_EQ(run.selectedStage, 2);
  EXPECT_EQ(run.selectedStageLevel, 7);
  EXPECT_EQ(run.attackTeam, (std::array<std::string, 5>{"hero_3", "hero_1", "", "", ""}));
  EXPECT_EQ(run.formation, "Type3");
  // Three monsters are given for five places, so the last two keep their defaults. Of the six
  // bosses given, the sixth is dropped.
  EXPECT_EQ(run.stageMon, (std::array<int, 5>{11, 12, 13, BattleRun{}.stageMon[3], BattleRun{}.stageMon[4]}));
  EXPECT_EQ(run.stageBoss, (std::array<int, 5>{21, 22, 23, 24, 25}));
  EXPECT_FLOAT_EQ(run.saveSpeedUpValue, 0.5f);
  EXPECT_EQ(run.standaloneStats[0].life, 0);  // the lobby's stat sheets hold the real heroes
  BattleRun::Current() = BattleRun{};
  MainManager::ForceClose();
  MainManager::transportOverride = nullptr;
}

}  // namespace
}  // namespace ember
