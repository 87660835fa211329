// The perk skills, the thrown weapons and the other weapons built with them, each given to a member of the
// team in the running battle of stage 1, against the same crowd that is kept topped up.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <iostream>

#include "app/App.h"
#include "battle/Character.h"
#include "battle/GameManager.h"
#include "battle/HolderDPS.h"
#include "battle/Level.h"
#include "battle/PlayerMove.h"
#include "battle/UpgradeData.h"
#include "content/battle/BattleScene.h"
#include "content/enemies/EnemyKinds.h"
#include "content/weapons/WeaponTemplates.h"
#include "enemies/EnemiesManager.h"
#include "enemies/Enemy.h"
#include "engine/util/Errors.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "weapons/WeaponManager.h"
#include "weapons/skills/TeamSkills.h"

namespace ember {
namespace {

constexpr int kCrowd = 12;
constexpr int kCrowdHp = 100000;

/// Stage 1's battle, headless, with the waves and the level-up offers held off, the starting weapons taken
/// away and the team kept alive, so that only the weapon under test acts.
/// What a row's weapon does, measured as an amount that grows while it does it.
enum class Job { Hurts, StopsTime, Heals, Boosts, Hastens, Guards, Grows };

struct Row {
  const char* name;
  Job job;
  bool waitsOneCooldown;  // skills and the families they drive; thrown weapons and the giant act at once
};

const Row kRows[] = {
    {"throwing_ball", Job::Hurts, false}, {"throwing_shuriken", Job::Hurts, false},
    {"fire_walk", Job::Hurts, true},      {"bomb_monster", Job::Hurts, true},
    {"mines", Job::Hurts, true},          {"eagles", Job::Hurts, true},
    {"intimidate", Job::Hurts, true},     {"curse_of_death", Job::Hurts, true},
    {"armageddon", Job::Hurts, true},     {"time_stop", Job::StopsTime, true},
    {"heal", Job::Heals, true},           {"resurrection", Job::Heals, true},
    {"enrage", Job::Boosts, true},        {"sonic", Job::Hastens, true},
    {"ice_barrier", Job::Guards, true},   {"giant", Job::Grows, false},
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

class PerkBattle : public ::testing::TestWithParam<Row> {
protected:
  platform::VirtualClock clock;
  std::unique_ptr<App> app;
  EnemiesManager* manager = nullptr;
  const EnemyData* walker = nullptr;
  content::WeaponCatalogue* weapons = nullptr;
  std::vector<Ref<Enemy>> crowd;
  long long crowdLost = 0;  // HP the crowd lost, the fallen ones' in full
  std::filesystem::path data_;

  void SetUp() override {
    Errors::Reset();
    AppOptions options;
    options.headless = true;
    std::string pattern = (std::filesystem::temp_directory_path() / "emberguard-perks-XXXXXX").string();
    data_ = mkdtemp(pattern.data());  // the rows run side by side
    options.dataDir = data_;
    options.server = "http://127.0.0.1:1/api/";
    options.seed = 5;
    app = std::make_unique<App>(options, clock);
    content::LoadBattle(app->GetWorld(), 1);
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
    std::filesystem::remove_all(data_);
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
  /// Starts a measure before the weapon is given.
  void StartJob(Job job) {
    held_ = 0;
    if (job == Job::Hurts) held_ = double(CrowdLoss());
    if (job == Job::Heals) {
      HoldTeamAtHalf();
      held_ = TeamHp();
    }
    if (job == Job::Boosts) held_ = GameManager::instance->Holder()->SheetAt(0).allAttackPower;
    if (job == Job::Grows) held_ = TeamMaxHp();
  }
  /// What the weapon did in the frame just run.
  double JobDone(Job job) {
    const double frame = 1.0 / 60;
    switch (job) {
      case Job::Hurts: return Grown(double(CrowdLoss()));
      case Job::Grows: return Grown(TeamMaxHp());
      case Job::Heals: {
        const double done = std::max(0.0, TeamHp() - held_);
        HoldTeamAtHalf();
        held_ = TeamHp();
        return done;
      }
      case Job::StopsTime: return GameManager::instance->isTimeStop ? frame : 0;
      case Job::Boosts: return GameManager::instance->Holder()->SheetAt(0).allAttackPower > held_ ? frame : 0;
      case Job::Hastens:
        for (int slot = 1; slot <= 3; ++slot)
          if (Member(slot).Get<PlayerMove>()->speed > 3.01f) return frame;
        return 0;
      case Job::Guards:
        for (int slot = 1; slot <= 3; ++slot)
          for (WeaponBase* weapon : Member(slot).GetAllInChildren<WeaponBase>())
            if (auto* ice = dynamic_cast<IceBarrierWeapon*>(weapon); ice && ice->isOn) return frame;
        return 0;
    }
    return 0;
  }

private:
  double Grown(double now) {
    const double done = now - held_;
    held_ = now;
    return done;
  }
  double held_ = 0;
};

/// Level 1 and level 8 on the second member (a card on the leader), long enough for one use at level 1 and two at
/// level 8; then at level 4
/// with the leader felled at once: a perk goes on with its member, a card passes to the new leader.
TEST_P(PerkBattle, DoesItsJobOnItsCooldownIsStrongerAtLevelEightAndOutlivesTheLeader) {
  const Row& row = GetParam();
  const WeaponData* data = weapons->Find(row.name);
  ASSERT_NE(data, nullptr);
  const bool card = data->isWeapon;
  const WeaponStats& first = data->upgrades[0]->weaponUpgradeStats;
  const WeaponStats& last = data->upgrades[7]->weaponUpgradeStats;
  // One use at level 1, two at level 8.
  const float window =
      first.cooldownTime + first.durationTimeAttack + last.cooldownTime + last.durationTimeAttack + 1.5f;
  double done[2] = {0, 0};
  for (int pass = 0; pass < 3; ++pass) {
    const int level = pass == 0 ? 1 : pass == 1 ? 8 : 4;
    if (pass > 0) {  // each pass in a battle of its own, so that no stage event falls into a long one
      TearDown();
      SetUp();
    }
    SCOPED_TRACE(testing::Message() << "level " << level);
    TopUpCrowd();
    StartJob(row.job);
    WeaponBase& weapon = Give(card ? 1 : 2, row.name, level);
    if (pass == 2) {
      Character& leader = *Member(1).Get<Character>();
      leader.currentHp = 1;
      leader.TakeDamage(100);
      Frames(1);
      ASSERT_NE(&Leader(), &Member(1));
    }
    double total = 0;
    float firstJob = -1;
    for (int frame = 0; frame < int(window * 60); ++frame) {
      app->Frame();
      if (frame % 30 == 0) TopUpCrowd();
      const double now = JobDone(row.job);
      total += now;
      if (now > 0 && firstJob < 0) firstJob = float(frame + 1) / 60;
    }
    EXPECT_GT(total, 0);
    if (pass == 2) break;
    done[pass] = total;
    const float cooldown = weapon.GetCooldownTime();
    if (row.waitsOneCooldown) {
      EXPECT_GT(firstJob, cooldown - 0.2f) << "not before its cool-down";
      EXPECT_LT(firstJob, cooldown + 1.5f) << "on its cool-down";
    } else {
      EXPECT_GE(firstJob, 0);
      EXPECT_LT(firstJob, 1.5f) << "at once";
    }
  }
  std::cout << row.name << ": level 1 " << done[0] << ", level 8 " << done[1] << " in " << window << " s\n";
  EXPECT_GT(done[1], done[0]) << "stronger at level 8";
}

INSTANTIATE_TEST_SUITE_P(Weapons, PerkBattle, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ember
