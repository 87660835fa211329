#pragma once
#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "battle/FieldMember.h"
#include "battle/GameManager.h"
#include "battle/HolderDPS.h"
#include "enemies/BattleLinks.h"
#include "enemies/EnemiesManager.h"
#include "enemies/Enemy.h"
#include "engine/physics/Body.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/util/Errors.h"

namespace ember::test {

/// A team member as enemies see it: it keeps the damage it took.
class TargetMember : public Behaviour<TargetMember>, public EnemyTarget, public FieldMember {
public:
  // A round figure that makes shares easy to read: the safe zone's 12 % comes to 120.
  int maxHp = 1000;
  // One entry for each hit in order of arrival; the member's health does not go down, so it cannot
  // die in a test.
  std::vector<int> hits;
  bool warned = false;

  void TakeDamage(int damage) override { hits.push_back(damage); }
  int MaxHp() const override { return maxHp; }
  void ShowRestrictedArea(bool shown) override { warned = shown; }
  float HpFactor() const override { return 1; }
  void SetMaxHp(int hp) override { maxHp = hp; }
  void SwitchOnRegeneration() override {}
  void SetPickUpRange(float) override {}
  bool IsEnemyPlayer() const override { return false; }
};

/// The battle around the enemies: its flags, and a log of what the display and the pick-ups were asked.
class BattleStandIn : public Behaviour<BattleStandIn>,
                      public EnemyBattleState,
                      public DamageNumbers,
                      public DropPlacer,
                      public EnemyCounterDisplay {
public:
  bool rush = false;
  // Setting this to false stands for a fallen team and stops enemies from taking damage.
  bool moving = true;
  glm::vec2 aim{0, 0};
  StageMoment moment;
  // Only the colour of each number is kept, so the size of this list tells how many hits were
  // shown.
  std::vector<platform::Color> numberColors;
  std::vector<DropKind> drops;
  bool bossBanner = false;

  bool IsNowRush() const override { return rush; }
  bool IsPlayerMoveEnabled() const override { return moving; }
  glm::vec2 AttackWeaponDir() const override { return aim; }
  StageMoment Moment() const override { return moment; }
  void PostMessage(glm::vec2, int, bool, bool, platform::Color color) override { numberColors.push_back(color); }
  void UsePickUpObject(glm::vec2, DropKind kind) override { drops.push_back(kind); }
  void SetEnermy(int) override {}
  void SetNowEnermy(int) override {}
  void EnableMessage_Boss(bool shown) override { bossBanner = shown; }
};

/// A world with physics, the stat holder, a battle registry with one leading member at the origin, the
/// battle's stand-in and an enemy manager over a small enemy template and one enemy kind.
class EnemyFixture : public ::testing::Test {
protected:
  // Declared before the physics that refers to it, so that it is built first and destroyed last.
  World world;
  std::unique_ptr<PhysicsWorld> physics = std::make_unique<PhysicsWorld>(world);
  HolderDPS* holder = nullptr;
  GameManager* battle = nullptr;
  BattleStandIn* stand = nullptr;
  TargetMember* member = nullptr;
  EnemiesManager* manager = nullptr;
  EnemyData walker;
  EnemyData giant;
  // A test that provokes engine errors on purpose sets this to their number, or the teardown fails
  // it.
  int expectedErrors = 0;

  void SetUp() override {
    // The error count is shared by the whole process, so it is cleared before anything here can
    // add to it.
    Errors::Reset();
    Errors::SetSink([](const std::string& message) { std::cerr << "engine error: " << message << "\n"; });
    holder = &world.Create("ChildMainManager").Add<HolderDPS>();
    battle = &world.Create("GameManager").Add<GameManager>();
    battle->holderDPS = holder;
    Object& leader = world.Create("PlayerCharacter_1");
    leader.Add<Body>(BodyType::Dynamic);
    leader.Add<CircleCollider>(0.4f);
    member = &leader.Add<TargetMember>();
    battle->teamMembers.push_back(leader);
    battle->currentCenterCharacter = leader;
    stand = &world.Create("Battle").Add<BattleStandIn>();

    Object& templates = world.Create("Templates");
    // Everything below this object is inactive in the hierarchy, so the templates take no part in
    // the battle.
    templates.SetActive(false);
    Object& enemy = templates.Child("Enemy");
    // Switched off in its own right too, so it would stay off even under an active parent.
    enemy.SetActive(false);
    enemy.Add<Enemy>();
    enemy.Add<Body>(BodyType::Dynamic);
    enemy.Add<CapsuleCollider>(glm::vec2{0.6f, 0.8f});
    enemy.Child("Marker");
    walker = Kind(templates, "Walker", 1.5f);
    giant = Kind(templates, "Giant", 1);
    Object& managerObject = world.Create("EnemiesManager");
    manager = &managerObject.Add<EnemiesManager>();
    manager->enemy = enemy;
    manager->enemyObjectPool = managerObject.Child("Pool");
    // Kept small so that a handful of spawns is enough to make the pool grow.
    manager->objectCount = 4;
    manager->spawnArea = {10, 10};
    Object& puff = templates.Child("Puff");
    puff.SetActive(false);
    manager->dieEffectTemplate = puff;
    manager->dieEffectPool = world.Create("Puffs");
    // Comes last, so that no behaviour is ticked before the links above are set. Derived fixtures
    // call this setup first for the same reason.
    world.Tick();
  }
  void TearDown() override {
    Errors::SetSink(nullptr);
    EXPECT_EQ(Errors::Count(), expectedErrors);
  }

  // Makes an enemy kind whose look is a hidden object with one child that carries the sprite. The
  // name is moved into the data only after the look's own name has been built from it.
  EnemyData Kind(Object& templates, std::string name, float speed) {
    Object& look = templates.Child("Look_" + name);
    look.SetActive(false);
    look.Child("Figure").Add<SpriteRenderer>().sprite = "enemy_sporeling";
    EnemyData data;
    data.Name = std::move(name);
    data.animatedTemplate = look;
    data.stats.moveSpeed = speed;
    return data;
  }
  // Takes health first because tests vary it most, while the struct wants attack, defense, health:
  // Stats(1000, 30) becomes {10, 30, 1000, 1}.
  static NormalMonsStat Stats(int hp, int defense = 0, int attack = 10) { return {attack, defense, hp, 1}; }
  Enemy& Spawn(int hp, int defense = 0, bool boss = false) {
    Enemy* made = manager->SpawnEnemy(boss ? giant : walker, boss, Stats(hp, defense));
    // A refused spawn ends the test here, so callers can use the reference without a check. Tests
    // about refusal call the manager directly.
    if (!made) throw std::runtime_error("spawn refused");
    return *made;
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Tick();
  }
  // Rounds to the nearest frame, so a product that falls just short of a whole number does not
  // lose one: 0.1 s is 6 frames.
  void Seconds(float seconds) { Frames(int(seconds * 60 + 0.5f)); }
  int ActiveEnemies() {
    int alive = 0;
    // Counts only the manager's pool and reads each object's own switch; entries whose object is
    // gone are skipped.
    for (auto& pooled : manager->enemyPool)
      if (pooled && pooled->Owner().ActiveSelf()) ++alive;
    return alive;
  }
};

}  // namespace ember::test
