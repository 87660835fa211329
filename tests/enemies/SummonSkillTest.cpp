#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "enemies/BossFixture.h"
#include "enemies/skills/BatSpawner.h"
#include "enemies/skills/Boomer.h"
#include "enemies/skills/BossSkill12.h"
#include "enemies/skills/BossSkill13.h"
#include "enemies/skills/Invincible.h"

namespace ember::test {
namespace {

using Type = Enemy::EnemyType;

std::vector<Enemy*> Living(World& world, Type type) {
  std::vector<Enemy*> found;
  for (Enemy* enemy : world.FindObjectsOfType<Enemy>(false))
    if (enemy->enemyTypeState == type && enemy->stats.hp > 0) found.push_back(enemy);
  return found;
}

// A minion wave rises 3 s after the boss arrives and every 10 s after, past the field's cap, and runs at twice
// the boss's speed.
TEST_F(BossSkillTest, MinionWavesComePastTheCap) {
  battle->maxMonsterCount = 0;
  const EnemyData kind = BossKind({"minions"}, {&walker});
  Enemy& boss = SpawnBoss(kind, {30, 0});
  boss.currentSpeed = 0;
  Seconds(2.9f);
  EXPECT_TRUE(Living(world, Type::Creature).empty());
  Seconds(0.2f);
  const std::vector<Enemy*> wave = Living(world, Type::Creature);
  ASSERT_EQ(wave.size(), 10u);
  for (Enemy* minion : wave) EXPECT_FLOAT_EQ(minion->currentSpeed, 2 * boss.stats.moveSpeed);
  EXPECT_EQ(battle->nowEnemyValue, 11);
  Seconds(10);
  EXPECT_EQ(Living(world, Type::Creature).size(), 20u);
}

// A swarm's flight is marked while it gathers; bats called back while still flying leave the field's count as
// they come back, and a bat killed in one swarm flies again in the next with a look of its own.
TEST_F(BossSkillTest, CalledBackBatsAreCountedOnceAndTheFallenFlyAgain) {
  const EnemyData kind = BossKind({"bats"});
  Enemy& boss = SpawnBoss(kind, {40, 0});
  boss.currentSpeed = 0;
  // While the bats gather, a line shows where the swarm will fly: back along -x, at the member.
  Seconds(3.75f);
  auto* swarm = world.FindObjectOfType<BatSpawner>();
  ASSERT_NE(swarm, nullptr);
  ASSERT_TRUE(swarm->flightWarning);
  EXPECT_TRUE(swarm->flightWarning->ActiveInHierarchy());
  EXPECT_NEAR(std::abs(std::remainder(swarm->flightWarning->Rotation(), 360.0f)), 180, 1);
  Seconds(0.75f);
  EXPECT_FALSE(swarm->flightWarning->ActiveSelf());
  std::vector<Enemy*> bats = Living(world, Type::Glider);
  ASSERT_EQ(bats.size(), 16u);
  EXPECT_EQ(battle->nowEnemyValue, 1 + 16);
  bats.front()->TakeDamage(1);
  EXPECT_EQ(battle->nowEnemyValue, 16);
  Seconds(5);
  bats = Living(world, Type::Glider);
  ASSERT_EQ(bats.size(), 16u);
  EXPECT_EQ(battle->nowEnemyValue, 1 + 16);
  for (Enemy* bat : bats) {
    ASSERT_TRUE(bat->visual);
    EXPECT_TRUE(bat->visual->ActiveInHierarchy());
  }
}

// Waves that come faster than they are turned into boomers: each minion is turned once (four times its speed,
// never sixteen), a minion whose pooled body has begun another life is left alone, and a boomer that goes off
// after its boss is gone still hurts and goes back to its pool.
TEST_F(BossSkillTest, EachMinionBecomesABoomerOnceAndBurstsAfterItsBoss) {
  EnemyData kind = BossKind({"boomers"}, {&walker});
  auto* skill = kind.animatedTemplate->GetInChildren<BossSkill12>(true);
  skill->minionCount = 12;
  skill->coolTime = 2;
  Enemy& boss = SpawnBoss(kind, {60, 0});
  boss.currentSpeed = 0;
  Seconds(3.7f);
  const std::vector<Enemy*> wave = Living(world, Type::Creature);
  ASSERT_EQ(wave.size(), 12u);
  const float walking = wave.front()->currentSpeed;
  // The last of the wave leaves before its turn, and its pooled body walks on as someone else.
  Enemy* left = wave.back();
  left->Disappear();
  Enemy* other = manager->SummonCreature(walker, {60, 10}, 1);
  ASSERT_EQ(other, left);
  Seconds(6);
  const std::vector<Enemy*> boomers = Living(world, Type::Boomer);
  ASSERT_GE(boomers.size(), 11u);
  for (Enemy* boomer : boomers) EXPECT_FLOAT_EQ(boomer->currentSpeed, 4 * walking);
  EXPECT_EQ(other->enemyTypeState, Type::Creature);
  boss.Die();
  Frames(2);
  Enemy* first = boomers.front();
  Boomer* carrier = first->Owner().GetInChildren<Boomer>(true);
  ASSERT_NE(carrier, nullptr);
  member->Owner().SetPosition(first->Position() + glm::vec2{0.8f, 0});
  Frames(3);
  ASSERT_FALSE(member->hits.empty());
  for (int hit : member->hits) EXPECT_EQ(hit, 40);
  ASSERT_TRUE(carrier->boomerPool);
  EXPECT_EQ(carrier->Owner().Parent(), carrier->boomerPool.Get());
}

struct GuardianKill {
  const char* path;
  bool byZone;
};

// The shield boss: under 90 % it is held at 70 % and its guardian comes at once, and while the guardian lives
// every hit deals 0; the guardian's death, by either path, takes the shield down. Under 30 % it is held there
// and calls the second.
TEST_F(BossSkillTest, AGuardianShieldsItsBossUntilItFalls) {
  for (const GuardianKill& kill : {GuardianKill{"plain", false}, GuardianKill{"zone", true}}) {
    SCOPED_TRACE(kill.path);
    const EnemyData kind = BossKind({"shieldMinions"}, {&walker, &giant});
    Enemy& boss = SpawnBoss(kind, {30, 0}, 40, 1000);
    boss.currentSpeed = 0;
    Frames(2);
    auto* shield = boss.Owner().GetInChildren<Invincible>(true);
    ASSERT_NE(shield, nullptr);
    EXPECT_FALSE(shield->isInvincible);
    boss.TakeDamage(150);
    EXPECT_EQ(boss.stats.hp, 700);
    Frames(2);
    std::vector<Enemy*> guardians = Living(world, Type::CreatureBoss);
    ASSERT_EQ(guardians.size(), 1u);
    EXPECT_TRUE(shield->isInvincible);
    boss.TakeDamage(500);
    boss.TakeDamage(500, SpecialWeapon::None, platform::Color::White());
    EXPECT_EQ(boss.stats.hp, 700);
    if (kill.byZone)
      guardians.front()->TakeDamage(100000, SpecialWeapon::None, platform::Color::White());
    else
      guardians.front()->TakeDamage(100000);
    EXPECT_FALSE(shield->isInvincible);
    boss.TakeDamage(500);
    EXPECT_EQ(boss.stats.hp, 300);
    Frames(2);
    EXPECT_EQ(Living(world, Type::CreatureBoss).size(), 1u);
    EXPECT_TRUE(shield->isInvincible);
    for (Enemy* guardian : Living(world, Type::CreatureBoss)) guardian->Disappear();
    boss.Disappear();
    Frames(2);
  }
}

// A pack comes whole from one queued entry, and the phase waits for all of it.
TEST_F(BossSkillTest, APackComesWholeFromOneEntry) {
  const EnemyData kind = BossKind({"thirdHp", "pack"});
  manager->AddGroupToSpawn(kind, 1, true, Stats(900));
  Frames(3);
  EXPECT_EQ(manager->bossEnemiesList.size(), 3u);
  EXPECT_EQ(manager->bossCount, 3);
}

}  // namespace
}  // namespace ember::test
