/*
 * Runs the developer behaviours for enemies through simulated seconds and checks where their
 * objects end up. Each test builds its objects by hand in a fresh world with physics attached. The
 * teardown fails a test that leaves an engine error behind.
 */
#include <gtest/gtest.h>

#include "enemies/devtools/FollowPlayerTest.h"
#include "enemies/devtools/SapwnTestManager.h"
#include "enemies/devtools/TestPlayerMove.h"
#include "engine/physics/Body.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/util/Errors.h"

namespace ember {
namespace {

class DevToolsTest : public ::testing::Test {
protected:
  void SetUp() override { Errors::Reset(); }
  void TearDown() override { EXPECT_EQ(Errors::Count(), 0); }
  // Sixty ticks make a second and a fraction of a tick is cut off, so 0.75 gives 45 ticks.
  void Seconds(float seconds) {
    for (int i = 0; i < int(seconds * 60); ++i) world.Tick();
  }
  World world;
  PhysicsWorld physics{world};
};

TEST_F(DevToolsTest, TheWalkerShuttlesItsTargetBetweenTheOriginAndOneOne) {
  Object& target = world.Create("target");
  Object& walker = world.Create("walker");
  walker.SetPosition({-1, 0});
  auto& walk = walker.Add<TestPlayerMove>();
  walk.target = target;
  walk.speed = 2;
  // The origin is half a second away at speed 2, which leaves a quarter second for an overshoot to
  // show.
  Seconds(0.75f);
  EXPECT_EQ(walker.Position(), glm::vec2(0, 0)) << "no overshoot";
  Seconds(1.1f);
  EXPECT_EQ(target.Position(), glm::vec2(1, 1)) << "a second's rest, then the target moves";
  Seconds(3);
  EXPECT_EQ(target.Position(), glm::vec2(0, 0));
}

TEST_F(DevToolsTest, TheFollowerFliesAtItsTargetAndGoesOnArrival) {
  Object& target = world.Create("target");
  Object& follower = world.Create("follower");
  follower.SetPosition({3, 0});
  follower.Add<Body>(BodyType::Kinematic);
  follower.Add<CircleCollider>(0.2f).SetTrigger(true);
  auto& follow = follower.Add<FollowPlayerTest>();
  follow.palyer = target;
  follow.speed = 2;
  // The follower is expected to vanish, so its end is read through this reference and not through
  // the plain one.
  Ref<Object> alive = follower;
  Seconds(1);
  ASSERT_TRUE(alive);
  EXPECT_NEAR(follower.Position().x, 1, 0.1f);
  Seconds(1);
  EXPECT_FALSE(alive);

  auto& spawner = world.Create("spawner").Add<SapwnTestManager>();
  EXPECT_EQ(spawner.InstantiateTarget(), nullptr);
  spawner.spawnTarget = target;
  ASSERT_NE(spawner.InstantiateTarget(), nullptr);
}

}  // namespace
}  // namespace ember
