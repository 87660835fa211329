#include "core/LevelMain.h"

#include "core/MainManager.h"
#include "data/TeamPassives.h"
#include "engine/Services.h"
#include "net/ApiHarness.h"

namespace ember {
namespace {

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
  const std::vector<std::string> once = {"clear 0", "slot 0 attack 102", "clear 2", "slot 2 attack 100"};
  std::vector<std::string> twice = once;
  twice.insert(twice.end(), once.begin(), once.end());
  EXPECT_EQ(slots.calls, twice);
  MainManager::ForceClose();
  MainManager::transportOverride = nullptr;
}

}  // namespace
}  // namespace ember
