/*
 * Checks how the enemy manager lets enemies in, counts them and lets them go: the cap, the spawn
 * queue, the boss bar, pool growth and the dragon flocks. Most tests act on the fixture's manager
 * and then read its public lists beside the counters of the battle registry. Time passes only when
 * a test ticks the world, so the amounts of time given here are part of what is checked. The last
 * two tests need no fixture and cover a border-point helper and the dragon's facing.
 */
#include "EnemyFixture.h"
#include "battle/StageData.h"
#include "enemies/Dragon_LeftRight.h"
#include "enemies/UtilityTools.h"

namespace ember::test {
namespace {

using ManagerTest = EnemyFixture;

TEST_F(ManagerTest, TheCapRefusesNormalEnemiesOnlyAboveItsValue) {
  // A count of 150 still lets one more in; the 151 that results refuses the next normal enemy.
  battle->nowEnemyValue = 150;
  EXPECT_NE(manager->SpawnEnemy(walker, false, Stats(10)), nullptr);
  EXPECT_EQ(battle->nowEnemyValue, 151);
  EXPECT_EQ(manager->SpawnEnemy(walker, false, Stats(10)), nullptr);
  EXPECT_NE(manager->SpawnEnemy(giant, true, Stats(10)), nullptr);  // bosses ignore the cap
  EXPECT_EQ(battle->nowEnemyValue, 152);
}

TEST_F(ManagerTest, TheQueueServesTwoEntriesAStepAndScalesNormalGroupsByTheClock) {
  StageData stage;
  stage.stageCurrentTimer = 100;
  manager->stageData = &stage;
  for (int i = 0; i < 5; ++i) manager->AddGroupToSpawn(walker, 1, false, {200, 0, 1000, 1});
  // At a clock of 100 the attack grows by 30 % (200 to 260) and the health by 20 % (1000 to 1200);
  // the boss group below keeps its 1000.
  EXPECT_EQ(manager->enemiesSpawnGroupList[0].normalMonsStat.strikingPowe, 260);
  EXPECT_EQ(manager->enemiesSpawnGroupList[0].normalMonsStat.hp, 1200);
  manager->AddGroupToSpawn(giant, 1, true, {200, 0, 1000, 1});
  EXPECT_EQ(manager->enemiesSpawnGroupList[5].normalMonsStat.hp, 1000);
  std::vector<size_t> left;
  for (int step = 0; step < 3; ++step) {
    // Ticks until the step counter moves, so the queue is measured once per step however many
    // ticks a step takes: six entries shrink to 4, 2 and 0.
    const uint64_t at = world.GetTime().step;
    while (world.GetTime().step == at) world.Tick();
    left.push_back(manager->enemiesSpawnGroupList.size());
  }
  EXPECT_EQ(left, (std::vector<size_t>{4, 2, 0}));
  EXPECT_EQ(manager->bossEnemiesList.size(), 1u);
  // The stage is a local of this test and the manager outlives it, so the pointer must be cleared
  // first.
  manager->stageData = nullptr;
}

TEST_F(ManagerTest, QueuedBossesWaitWhileSpawningIsStopped) {
  manager->isStopSpawn = true;
  manager->AddGroupToSpawn(walker, 1, false, Stats(10));
  manager->AddGroupToSpawn(giant, 1, true, Stats(10));
  // The normal group is turned away as it is added; only the boss entry stays in the queue.
  ASSERT_EQ(manager->enemiesSpawnGroupList.size(), 1u);
  Seconds(1);
  EXPECT_TRUE(manager->bossEnemiesList.empty());
  manager->isStopSpawn = false;
  Seconds(0.1f);
  EXPECT_EQ(manager->bossEnemiesList.size(), 1u);
}

TEST_F(ManagerTest, TheBossBarEndsOnlyWhenEveryBossIsDown) {
  Enemy& first = Spawn(1000, 0, true);
  Spawn(1000, 0, true);
  first.TakeDamage(1500);  // its HP stands at -500, then it is gone
  Seconds(0.1f);
  // The fallen boss counts as 0 and not as -500, which would give 500. It also keeps its place in
  // the list, so the second boss is still at index 1 below.
  EXPECT_EQ(manager->currentBossHealth, 1000);
  EXPECT_EQ(manager->bossEnemiesList.size(), 2u);
  EXPECT_TRUE(stand->bossBanner);
  manager->bossEnemiesList[1]->TakeDamage(1000);
  Seconds(0.1f);
  EXPECT_TRUE(manager->bossEnemiesList.empty());
  EXPECT_FALSE(stand->bossBanner);
}

TEST_F(ManagerTest, APoolGrowsWhenEveryEnemyIsOut) {
  for (int i = 0; i < 6; ++i) Spawn(10);
  // The fixture asks for a pool of four, so the fifth and sixth spawns have to add to it; index 4
  // is the first one added.
  EXPECT_EQ(manager->enemyPool.size(), 6u);
  EXPECT_EQ(ActiveEnemies(), 6);
  EXPECT_EQ(manager->enemyPool[4]->Owner().Name(), "AddEnemyClone");
}

TEST_F(ManagerTest, DragonFlocksAlternateSidesAndLeaveWithoutAKill) {
  Object& look = *walker.animatedTemplate;
  look.Add<Dragon_LeftRight>().sprite = look.Find("Figure");
  manager->dragonData = &walker;
  manager->dragonCount = 2;
  manager->dragonSummonCount = 3;
  Seconds(60.1f);  // the first attack comes a minute into the battle
  ASSERT_EQ(ActiveEnemies(), 2);
  for (auto& pooled : manager->enemyPool)
    if (pooled->Owner().ActiveSelf()) {
      EXPECT_LT(pooled->Position().x, 0);  // the first flock comes from the left
      EXPECT_EQ(pooled->enemyTypeState, Enemy::EnemyType::Glider);
    }
  Seconds(3);
  EXPECT_EQ(ActiveEnemies(), 4);
  // Taken before the flocks leave: a dragon whose time runs out must lower the count of living
  // enemies without raising the count of kills.
  const int slain = battle->slainedEnemyValue;
  battle->currentCenterCharacter->SetPosition({0, 1000});  // out of reach of every flock
  manager->isStopDragon = true;
  Seconds(Dragon_LeftRight::kLifeSeconds);
  EXPECT_EQ(ActiveEnemies(), 0);
  EXPECT_EQ(battle->slainedEnemyValue, slain);
  EXPECT_EQ(battle->nowEnemyValue, 0);
}

TEST(UtilityTools, BorderPointsLieOnTheRectangle) {
  Random random(7);
  for (int i = 0; i < 200; ++i) {
    // The pair holds half sizes: a point passes with x at 20 or -20, or y at 12 or -12.
    const glm::vec2 p = UtilityTools::GenerateRandomPositionSquarePattern({20, 12}, random);
    EXPECT_TRUE(std::abs(std::abs(p.x) - 20) < 1e-4f || std::abs(std::abs(p.y) - 12) < 1e-4f) << p.x << "," << p.y;
  }
}

}  // namespace
}  // namespace ember::test

namespace ember::test {
namespace {

TEST(Dragon_LeftRight, TurnsTowardItsFlightAndKeepsItsFacingAtRest) {
  World world;
  Object& look = world.Create("Look");
  Object& figure = look.Child("Figure");
  look.Add<Dragon_LeftRight>().sprite = figure;
  world.Tick();
  const float steps[] = {1, 1, 0, -1, 0};
  const float facing[] = {-1, -1, -1, 1, 1};  // mirrored while it flies right; the art faces left
  for (size_t i = 0; i < std::size(steps); ++i) {
    look.SetPosition(look.Position() + glm::vec2{steps[i], 0});
    world.Tick();
    EXPECT_EQ(figure.LocalScale().x, facing[i]) << i;
  }
}

}  // namespace
}  // namespace ember::test
