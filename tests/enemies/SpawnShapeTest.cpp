/*
 * Tests the formations that place enemies in rings and swirls, the random choice among them, and
 * their pool. A formation is first given its centre, enemy kind and stats, then started, and the
 * world's ticks do the rest. Results are read as the number of active enemies.
 */
#include "EnemyFixture.h"
#include "enemies/SpawmShapeHoder.h"
#include "enemies/SpawnPatternLevel4.h"

namespace ember::test {
namespace {

class ShapeTest : public EnemyFixture {
protected:
  // Returns a ring that is ready but has spawned nothing yet; its points are laid out before the
  // spawn data is handed over.
  SpawnPatternLevel1& Ring(int points) {
    Object& shape = world.Create("Ring");
    auto& ring = shape.Add<SpawnPatternLevel1>();
    ring.spawnAreaCound = points;
    ring.center = shape.Child("Center");
    ring.NewPatten();
    ring.TakeDeliverySpawnData({0, 0}, walker, false, Stats(10), {});
    return ring;
  }
};

TEST(RingAngles, WholeDegreeStepsWhileBelowAFullTurn) {
  const std::vector<int> thirteen = RingAngles(13);
  // 360 / 13 is cut to 27, and 13 steps of 27 reach 351, still below 360, so a fourteenth angle
  // fits.
  ASSERT_EQ(thirteen.size(), 14u);
  EXPECT_EQ(thirteen.back(), 351);
  EXPECT_EQ(RingAngles(12).size(), 12u);
  EXPECT_TRUE(RingAngles(0).empty());
}

TEST_F(ShapeTest, ARepeatedRingSpawnsOnItsTimerAndSwitchesOff) {
  SpawnPatternLevel1& ring = Ring(4);
  // The first four come at once, then three repeats two seconds apart add four each.
  ring.Init(0, 0, true, 2, 3);
  std::vector<int> counts{ActiveEnemies()};
  Seconds(0.1f);  // each repeat comes a frame or so after its two seconds
  for (int i = 0; i < 3; ++i) {
    Seconds(2);
    counts.push_back(ActiveEnemies());
  }
  EXPECT_EQ(counts, (std::vector<int>{4, 8, 12, 16}));
  Seconds(0.1f);
  EXPECT_FALSE(ring.Owner().ActiveSelf());
}

TEST_F(ShapeTest, APassStopsAtTheCap) {
  SpawnPatternLevel1& ring = Ring(4);
  battle->nowEnemyValue = 150;
  ring.SpawnInstantiate();
  // Of four points only the first gets in, as it takes the count from 150 to 151.
  EXPECT_EQ(ActiveEnemies(), 1);
  EXPECT_EQ(battle->nowEnemyValue, 151);
  ring.SpawnInstantiate();
  EXPECT_EQ(ActiveEnemies(), 1);
}

TEST_F(ShapeTest, TheRandomDrawNeverYieldsTheMovingRingOrTheSwirl) {
  auto& holder = world.Create("Shapes").Add<SpawmShapeHoder>();
  std::map<SpawmShapeHoder::Shape, int> seen;
  for (int i = 0; i < 500; ++i) ++seen[holder.RamdomSpawnShape()];
  // Looked up with count, because indexing would insert the missing shape and spoil the size
  // checked below.
  EXPECT_EQ(seen.count(SpawmShapeHoder::Shape::CircleMove), 0u);
  EXPECT_EQ(seen.count(SpawmShapeHoder::Shape::Swirl), 0u);
  EXPECT_GT(seen[SpawmShapeHoder::Shape::Circle], seen[SpawmShapeHoder::Shape::TopDownLine]);
  EXPECT_EQ(seen.size(), 4u);
}

TEST_F(ShapeTest, ASwirlSpawnsItsRingPointByPointAndGoes) {
  Object& object = world.Create("Swirl");
  Ref<Object> gone = object;  // taken now: the swirl may be gone before the last check
  auto& swirl = object.Add<SpawnPatternLevel4>();
  swirl.TakeDeliverySpawnData({0, 0}, walker, false, Stats(10), {});
  swirl.Init();
  Seconds(1.1f);
  EXPECT_EQ(ActiveEnemies(), 2);
  Seconds(6.5f);
  EXPECT_EQ(ActiveEnemies(), 14);
  Seconds(1);
  EXPECT_FALSE(gone);
}

TEST_F(ShapeTest, PoolsGrowWhenEveryFormationIsOut) {
  Object& shape = world.Create("Template");
  shape.SetActive(false);
  shape.Add<SpawnPatternLevel1>();
  auto& pool = world.Create("Pool").Add<ShapeObjectPool>();
  pool.objectTemplate = shape;
  pool.poolSize = 2;
  // The third request finds both pooled formations in use, so the pool has to make one more.
  for (int i = 0; i < 3; ++i) EXPECT_NE(pool.GetObjectFromPool(), nullptr);
  EXPECT_EQ(pool.objectPool.size(), 3u);
}

}  // namespace
}  // namespace ember::test
