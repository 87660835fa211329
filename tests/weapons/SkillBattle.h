#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/App.h"
#include "battle/Character.h"
#include "battle/GameManager.h"
#include "battle/HolderDPS.h"
#include "battle/Level.h"
#include "battle/PlayerMove.h"
#include "battle/StageOneBattle.h"
#include "battle/UpgradeData.h"
#include "content/battle/BattleScene.h"
#include "content/enemies/EnemyKinds.h"
#include "content/weapons/WeaponTemplates.h"
#include "enemies/EnemiesManager.h"
#include "enemies/Enemy.h"
#include "engine/util/Errors.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/TempFolder.h"
#include "weapons/WeaponManager.h"

namespace ember::test {

/// Stage 1's battle, headless, with the waves and the level-up offers held off, the starting weapons taken
/// away and the team kept alive, so that only the weapon under test acts.
class SkillBattle : public ::testing::Test {
protected:
  static constexpr int kCrowd = 12;
  static constexpr int kCrowdHp = 100000;

  platform::VirtualClock clock;
  std::unique_ptr<App> app;
  EnemiesManager* manager = nullptr;
  const EnemyData* walker = nullptr;
  content::WeaponCatalogue* weapons = nullptr;
  std::vector<Ref<Enemy>> crowd;
  long long crowdLost = 0;     // HP the crowd lost, the fallen ones' in full
  platform::TempFolder data_;  // the rows run side by side

  void SetUp() override {
    Errors::Reset();
    app = StageOneBattle(clock, data_.Path(), 5);
    Frames(30);
    World& world = app->GetWorld();
    manager = world.FindObjectOfType<EnemiesManager>();
    weapons = world.FindObjectOfType<content::WeaponCatalogue>();
    auto* kinds = world.FindObjectOfType<content::EnemyCatalogue>();
    const auto table = content::EnemyTable::Load(platform::Files::FindAssets() / "data/enemies.json");
    ASSERT_TRUE(manager && weapons && kinds);
    walker = kinds->Find(table.Stage(1)->walkers[0]);
    ASSERT_NE(walker, nullptr);
    manager->isStopSpawn = true;
    GameManager::instance->Get<Level>()->isOfferOpen = true;
    for (int slot = 1; slot <= 3; ++slot) {
      WeaponManager& arms = *Arms(slot);
      for (const Ref<WeaponBase>& weapon : arms.weapons)
        if (weapon) world.Destroy(weapon->Owner());
      arms.weapons.clear();
    }
    for (int slot = 1; slot <= 3; ++slot) {
      Character& member = *Member(slot).Get<Character>();
      member.maxHp = member.currentHp = 10000000;  // the crowd's touches must not fell anyone
    }
    Frames(150);  // what the starting weapons had in the air lands
    ClearField();
  }
  void TearDown() override {
    app.reset();
    EXPECT_EQ(Errors::Count(), 0);
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) app->Frame();
  }
  Object& Member(int slot) { return *app->GetWorld().Find("Player")->Find("PlayerCharacter_" + std::to_string(slot)); }
  WeaponManager* Arms(int slot) { return Member(slot).Get<WeaponManager>(); }
  Object& Leader() { return *GameManager::instance->currentCenterCharacter; }

  WeaponBase& Give(int slot, const std::string& name, int level) {
    WeaponData* data = weapons->Find(name);
    if (!data) throw std::runtime_error("no weapon " + name);
    WeaponBase* weapon = Arms(slot)->AddWeapon(*data, data->upgrades[0].get());
    Arms(slot)->UpgradeWeapon(*data->upgrades[size_t(level - 1)]);
    return *weapon;
  }
  /// One enemy standing at a point, out of the waves.
  Enemy& SpawnAt(glm::vec2 at, bool boss = false, float speed = 0) {
    manager->isStopSpawn = false;
    Enemy* made = manager->SpawnEnemy(*walker, boss, {1, 0, kCrowdHp, speed});
    manager->isStopSpawn = true;
    if (!made) throw std::runtime_error("spawn refused");
    made->Owner().SetPosition(at);
    return *made;
  }
  void Seconds(float seconds) { Frames(int(seconds * 60 + 0.5f)); }
  void Fell(int slot) {
    Character& member = *Member(slot).Get<Character>();
    member.currentHp = 1;
    member.TakeDamage(100);
  }
  void ClearField() {
    for (const Ref<Enemy>& enemy : std::vector<Ref<Enemy>>(manager->EnemyLifeList))
      if (enemy && enemy->Owner().ActiveSelf()) enemy->Disappear();
    crowd.clear();
    crowdLost = 0;
  }
  /// Walkers on a ring round the leader, walking in; the fallen are counted in full and replaced.
  void TopUpCrowd() {
    crowd.resize(kCrowd);
    for (size_t i = 0; i < crowd.size(); ++i) {
      Enemy* enemy = crowd[i].Get();
      const bool fallen = enemy && (!enemy->Owner().ActiveSelf() || enemy->stats.hp <= 0);
      if (enemy && !fallen) continue;
      if (fallen) crowdLost += enemy->maxHp;
      manager->isStopSpawn = false;  // the crowd alone, without the waves
      Enemy* made = manager->SpawnEnemy(*walker, false, {1, 0, kCrowdHp, 0.6f});
      manager->isStopSpawn = true;
      if (!made) continue;
      const float angle = float(i) * 6.2832f / kCrowd;
      made->Owner().SetPosition(Leader().Position() + glm::vec2{5 * std::cos(angle), 5 * std::sin(angle)});
      crowd[i] = made;
    }
  }
  long long CrowdLoss() const {
    long long lost = crowdLost;
    for (const Ref<Enemy>& enemy : crowd)
      if (enemy && enemy->Owner().ActiveSelf()) lost += std::max(0, enemy->maxHp - std::max(0, enemy->stats.hp));
    return lost;
  }
  /// Keeps the standing members at half their HP, so that heals show and no enemy fells them.
  void HoldTeamAtHalf() {
    for (int slot = 1; slot <= 3; ++slot)
      if (Character* member = Member(slot).Get<Character>(); member && !member->isDead)
        member->currentHp = member->maxHp / 2;
  }
  int TeamHp() {
    int hp = 0;
    for (int slot = 1; slot <= 3; ++slot)
      if (Character* member = Member(slot).Get<Character>(); member && !member->isDead) hp += member->currentHp;
    return hp;
  }
  int TeamMaxHp() {
    int hp = 0;
    for (int slot = 1; slot <= 3; ++slot) hp += Member(slot).Get<Character>()->maxHp;
    return hp;
  }
};

}  // namespace ember::test
