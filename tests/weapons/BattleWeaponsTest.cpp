#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <iostream>

#include "app/App.h"
#include "battle/Character.h"
#include "battle/GameManager.h"
#include "battle/StageData.h"
#include "battle/StageEventManager.h"
#include "battle/StageOneBattle.h"
#include "battle/StageTime.h"
#include "content/battle/BattleScene.h"
#include "content/weapons/WeaponTemplates.h"
#include "enemies/EnemiesManager.h"
#include "enemies/Enemy.h"
#include "engine/scene/World.h"
#include "engine/util/Errors.h"
#include "platform/Clock.h"
#include "platform/FramePixels.h"
#include "platform/TempFolder.h"
#include "weapons/WeaponManager.h"

namespace ember {
namespace {

/// Stage 1's battle with its first three heroes, headless, the stage's own waves held back: the only enemies
/// are the test's crowd.
class BattleWeapons : public ::testing::Test {
protected:
  platform::VirtualClock clock;
  platform::TempFolder data;  // kept across the game's reloads
  std::unique_ptr<App> app;
  const EnemyData* kind = nullptr;
  NormalMonsStat standard;

  void SetUp() override { Errors::Reset(); }
  void TearDown() override { app.reset(); }
  void Load() {
    app.reset();
    app = test::StageOneBattle(clock, data.Path(), 7);
    Frames(30);
    World& world = app->GetWorld();
    auto* events = world.FindObjectOfType<StageEventManager>(true);
    ASSERT_NE(events, nullptr);
    kind = events->stageData->enemyDatasList.at(0);
    standard = events->stageData->normalMonsStat;
    events->SetEnabled(false);
    if (auto* time = world.FindObjectOfType<StageTime>(true)) time->SetEnabled(false);
    for (Enemy* enemy : world.FindObjectsOfType<Enemy>()) enemy->Disappear();
    // The heroes' starting weapons are put away, so that the crowd loses only what the weapon under test deals.
    for (WeaponBase* carried : world.FindObjectsOfType<WeaponBase>()) carried->Owner().SetActive(false);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) app->Frame();
  }
  void Seconds(float seconds) { Frames(int(seconds * 60 + 0.5f)); }
  Object& Member(int slot) { return *app->GetWorld().Find("Player")->Find("PlayerCharacter_" + std::to_string(slot)); }
  WeaponBase& Give(Object& member, const char* name, int level) {
    auto* catalogue = app->GetWorld().FindObjectOfType<content::WeaponCatalogue>(true);
    WeaponData* weapon = catalogue->Find(name);
    if (!weapon) throw std::runtime_error(std::string("no weapon ") + name);
    WeaponBase* made = member.Get<WeaponManager>()->AddWeapon(*weapon, weapon->upgrades[0].get());
    made->Upgrade(*weapon->upgrades[size_t(level - 1)]);
    return *made;
  }

  static constexpr int kHp = 10'000'000;
  /// Sixteen of the stage's walkers on a ring round a member, walking in; they hit for nothing.
  std::vector<Ref<Enemy>> Crowd(const Object& centre) {
    std::vector<Ref<Enemy>> crowd;
    auto* manager = app->GetWorld().FindObjectOfType<EnemiesManager>();
    for (int i = 0; i < 16; ++i) {
      const float angle = float(i) * 0.3927f;
      NormalMonsStat stats = standard;
      stats.hp = kHp;
      stats.strikingPowe = 0;
      Enemy* enemy = manager->SpawnEnemy(*kind, false, stats);
      if (!enemy) throw std::runtime_error("spawn refused");
      enemy->Owner().SetPosition(centre.Position() + 6.0f * glm::vec2{std::cos(angle), std::sin(angle)});
      crowd.push_back(enemy);
    }
    return crowd;
  }
  static int Lost(const std::vector<Ref<Enemy>>& crowd) {
    int lost = 0;
    for (const Ref<Enemy>& enemy : crowd)
      if (enemy) lost += kHp - enemy->stats.hp;
    return lost;
  }
};

/// Each of the weapons on its own at its first and its last level, then handed to the second member when the
/// leader falls: it keeps hurting the crowd through both halves of a run, so it fires on its clock and not
/// once; it does more at level 8; and it goes on under its new carrier.
TEST_F(BattleWeapons, EachWeaponDoesItsJobIsStrongerAtEightAndOutlivesItsFirstCarrier) {
  for (const char* name : {"reaper_scythe", "cross_blade", "laser", "poison_area", "blizzard", "black_hole",
                           "light_sword", "meteor", "ice_pick", "meteor_shower", "sam_launcher",
                           // two of the earlier cards, to weigh the others against
                           "dual_pistols", "icicle_ring"}) {
    SCOPED_TRACE(name);
    int dealt[2] = {0, 0};
    for (int pass = 0; pass < 2; ++pass) {
      Load();
      WeaponBase& weapon = Give(Member(1), name, pass == 0 ? 1 : 8);
      const auto crowd = Crowd(Member(1));
      if (const char* shots = std::getenv("EMBER_WEAPON_SHOTS"); shots && pass == 1) {
        for (int shot = 1; shot <= 5; ++shot) {  // out of step with whole-second cool-downs, to judge the look
          Seconds(0.7f);
          app->Screenshot().SavePng(std::string(shots) + "/battle_" + name + "_" + std::to_string(shot) + ".png");
        }
        Seconds(1.5f);
      } else {
        Seconds(5);
      }
      const int firstHalf = Lost(crowd);
      Seconds(5);
      dealt[pass] = Lost(crowd);
      EXPECT_GT(firstHalf, 0) << "level " << (pass == 0 ? 1 : 8);
      EXPECT_GT(dealt[pass] - firstHalf, 0) << "level " << (pass == 0 ? 1 : 8) << ": it fires again";
      EXPECT_TRUE(weapon.Owner().ActiveInHierarchy());
    }
    EXPECT_GT(dealt[1], dealt[0] * 13 / 10);
    std::cout << name << ": damage per second against 16 walkers, level 1 " << dealt[0] / 10 << ", level 8 "
              << dealt[1] / 10 << "\n";

    Load();
    WeaponBase& weapon = Give(Member(1), name, 4);
    Seconds(1);
    Member(1).Get<Character>()->TakeDamage(100000000);
    Frames(3);
    ASSERT_EQ(GameManager::instance->currentCenterCharacter.Get(), &Member(2));
    EXPECT_EQ(weapon.Owner().GetInParent<Character>(), Member(2).Get<Character>());
    const auto crowd = Crowd(Member(2));
    Seconds(8);
    EXPECT_GT(Lost(crowd), 0) << "handed over";
    EXPECT_EQ(Errors::Count(), 0);
  }
}

}  // namespace
}  // namespace ember
