/*
 * Checks how bodies move and how colliders follow them: by velocity, by written positions, through
 * parents, and after a body is removed. Most tests build objects, advance fixed steps and then
 * probe with a small OverlapCircle, so they test where the collider really is and not just the
 * object's position. The last test compares two complete runs for exact equality.
 */
#include <glm/geometric.hpp>

#include "PhysicsFixture.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PolygonCollider.h"

namespace ember {
namespace {
using test::PhysicsTest;

TEST_F(PhysicsTest, WritingThePositionKeepsTheVelocityAndSwitchingOffStopsIt) {
  Object& ball = Round("ball", {0, 0}, 0.2f, false, BodyType::Dynamic);
  Body& body = *ball.Get<Body>();
  body.SetVelocity({1, 0});
  Steps(5);
  EXPECT_NEAR(ball.Position().x, 5 * Time::kStep, 1e-5f);
  ball.SetPosition({10, 10});
  Steps(1);
  EXPECT_EQ(body.Velocity(), glm::vec2(1, 0));
  EXPECT_NEAR(ball.Position().x, 10 + Time::kStep, 1e-5f);
  EXPECT_NEAR(ball.Position().y, 10, 1e-5f);
  // Drawn between the last two steps; the jump itself is not smeared.
  EXPECT_NEAR(body.DrawOffset(0.25f).x, -0.75f * Time::kStep, 1e-5f);
  ball.SetPosition({20, 20});
  Steps(1);
  // At 0 the offset reaches one full step back. It must be the step's own motion, not the 10 unit
  // jump written before it.
  EXPECT_NEAR(body.DrawOffset(0).x, -Time::kStep, 1e-5f);
  EXPECT_NEAR(body.DrawOffset(0).y, 0, 1e-5f);

  // Switching the object off and on clears the velocity, and so does switching only the body,
  // tried next.
  ball.SetActive(false);
  ball.SetActive(true);
  EXPECT_EQ(body.Velocity(), glm::vec2(0, 0));
  body.SetVelocity({1, 0});
  body.SetEnabled(false);
  body.SetEnabled(true);
  EXPECT_EQ(body.Velocity(), glm::vec2(0, 0));
}

TEST_F(PhysicsTest, ChildrenWithoutABodyMoveWithTheBodyAboveAndBodiesCarryTheirChildren) {
  Object& hero = world.Create("hero");
  hero.Add<Body>(BodyType::Kinematic).SetVelocity({2, 0});
  Object& shield = hero.Child("shield");  // a kinematic body of its own, following its parent
  shield.SetLocalPosition({0, 1});
  shield.Add<Body>(BodyType::Kinematic);
  shield.Add<CircleCollider>(0.1f);
  Object& hand = hero.Child("hand");
  hand.SetLocalPosition({1, 0});
  hand.Add<CircleCollider>(0.1f);
  // Ten steps at speed 2 give 0.4, so the hand's collider is expected at 0.4 + 1 = 1.4.
  Steps(10);
  EXPECT_NEAR(hero.Position().x, 0.4f, 1e-4f);
  EXPECT_NEAR(shield.Position().x, 0.4f, 1e-4f);
  EXPECT_NEAR(shield.Position().y, 1, 1e-4f);
  EXPECT_NEAR(shield.Get<Body>()->DrawOffset(0).x, -2 * Time::kStep, 1e-4f);  // drawn moving with its carrier
  EXPECT_EQ(physics.OverlapCircle({1.4f, 0}, 0.05f), std::vector<Collider*>{hand.Get<CircleCollider>()});
  EXPECT_EQ(physics.OverlapCircle({0.4f, 1}, 0.05f), std::vector<Collider*>{shield.Get<CircleCollider>()});
}

TEST_F(PhysicsTest, MovePositionArrivesInOneStepAndKeepsTheVelocity) {
  Object& door = Round("door", {0, 0}, 0.5f, false, BodyType::Kinematic);
  Body& body = *door.Get<Body>();
  body.SetVelocity({0, 1});
  // For this one step the move replaces the velocity: y stays 0 despite the speed of 1 upwards,
  // which is back afterwards.
  body.MovePosition({1, 0});
  Steps(1);
  EXPECT_NEAR(door.Position().x, 1, 1e-4f);
  EXPECT_NEAR(door.Position().y, 0, 1e-4f);
  EXPECT_EQ(body.Velocity(), glm::vec2(0, 1));
}

TEST_F(PhysicsTest, MassDecidesWhoPushesWhom) {
  // The circles overlap by 0.1, as their centres are 0.9 apart and the radii add up to 1. The
  // light one has to give way for nearly all of it.
  Object& light = Round("light", {-0.45f, 0}, 0.5f, false, BodyType::Dynamic);
  Object& heavy = Round("heavy", {0.45f, 0}, 0.5f, false, BodyType::Dynamic);
  heavy.Get<Body>()->SetMass(200);
  Steps(20);
  EXPECT_LT(std::abs(heavy.Position().x - 0.45f), 0.01f);
  EXPECT_LT(light.Position().x, -0.5f);
}

TEST_F(PhysicsTest, CollidersOfARemovedBodyFallToTheNextBodyUpOrToTheWorld) {
  Object& cart = world.Create("cart");
  cart.Add<Body>(BodyType::Kinematic).SetVelocity({1, 0});
  Object& crate = cart.Child("crate");
  Body& own = crate.Add<Body>(BodyType::Dynamic);
  auto& box = crate.Add<BoxCollider>(glm::vec2(0.5f, 0.5f));
  EXPECT_EQ(box.AttachedBody(), &own);
  world.Destroy(own);
  // Destroy takes effect at the end of the frame, so the attached body is only checked after a
  // tick.
  world.Tick();
  EXPECT_EQ(box.AttachedBody(), cart.Get<Body>());
  Steps(5);
  EXPECT_EQ(physics.OverlapCircle(cart.Position(), 0.01f), std::vector<Collider*>{&box});  // carried along
  // With no body left above it the box belongs to the world, and queries must still find it.
  world.Destroy(*cart.Get<Body>());
  world.Tick();
  EXPECT_EQ(box.AttachedBody(), nullptr);
  EXPECT_EQ(physics.OverlapCircle(cart.Position(), 0.01f), std::vector<Collider*>{&box});
  // Moved under another body, it goes with that one, keeping its place in the world.
  Object& truck = world.Create("truck");
  truck.SetPosition({5, 0});
  Body& truckBody = truck.Add<Body>(BodyType::Kinematic);
  crate.SetParent(&truck);
  EXPECT_EQ(box.AttachedBody(), &truckBody);
  truckBody.SetVelocity({0, 1});
  const glm::vec2 before = crate.Position();
  // Five steps at speed 1 lift the box by 0.1 from where it was, not from the truck's position.
  Steps(5);
  EXPECT_EQ(physics.OverlapCircle(before + glm::vec2(0, 0.1f), 0.01f), std::vector<Collider*>{&box});
}

struct Pose {
  const char* name;
  glm::vec3 scale;
  float degrees;
  glm::vec2 inside, outside;  // world points, the collider's object at the origin
};

// A 2 x 1 box offset by (1, 0): scale, mirroring and rotation all carry the offset and the size.
TEST_F(PhysicsTest, CollidersFollowScaleMirroringAndRotation) {
  // Unscaled, the box covers x from 0 to 2. Doubled it reaches 4, so 3.9 is inside and 4.1 is not;
  // mirrored it covers -2 to 0. Turned by 90 degrees the offset becomes (0, 1), so the box covers
  // y from 0 to 2. The zero z scale must not matter.
  const Pose poses[] = {
      {"plain", {1, 1, 1}, 0, {1.9f, 0.4f}, {-0.1f, 0}},
      {"scaled", {2, 1, 0}, 0, {3.9f, 0.4f}, {4.1f, 0}},
      {"mirrored", {-1, 1, 1}, 0, {-1.9f, 0.4f}, {0.1f, 0}},
      {"turned", {1, 1, 1}, 90, {0.4f, 1.9f}, {1.5f, 0}},
  };
  for (const Pose& pose : poses) {
    SCOPED_TRACE(pose.name);
    Object& holder = world.Create("holder");
    holder.Add<Body>(BodyType::Static);
    Object& box = holder.Child("box");
    box.SetLocalScale(pose.scale);
    box.SetLocalRotation(pose.degrees);
    box.Add<BoxCollider>(glm::vec2(2, 1)).SetOffset({1, 0});
    EXPECT_EQ(physics.OverlapCircle(pose.inside, 0.01f).size(), 1u);
    EXPECT_EQ(physics.OverlapCircle(pose.outside, 0.01f).size(), 0u);
    // Removed before the next pose, or its box would be counted in the following queries.
    world.Destroy(holder);
    world.Tick();
  }
}

TEST_F(PhysicsTest, CapsulesAndConcavePolygonsHaveTheirOutlines) {
  Object& creature = world.Create("creature");
  // The ends are half circles of radius 0.5 centred at y = 1 and -1. The point (0.45, 1.4) is
  // about 0.6 from the upper centre, so it is outside.
  creature.Add<CapsuleCollider>(glm::vec2(1, 3));
  EXPECT_EQ(physics.OverlapCircle({0, 1.45f}, 0.01f).size(), 1u);     // inside the top end
  EXPECT_EQ(physics.OverlapCircle({0.45f, 1.4f}, 0.01f).size(), 0u);  // a box would hold this corner
  EXPECT_EQ(physics.OverlapCircle({0.45f, 0}, 0.01f).size(), 1u);
  world.Destroy(creature);
  world.Tick();
  Object& ell = world.Create("ell");  // an L of three unit squares
  ell.Add<PolygonCollider>(std::vector<glm::vec2>{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
  EXPECT_EQ(physics.OverlapCircle({1.5f, 0.5f}, 0.01f).size(), 1u);
  EXPECT_EQ(physics.OverlapCircle({0.5f, 1.5f}, 0.01f).size(), 1u);
  EXPECT_EQ(physics.OverlapCircle({1.5f, 1.5f}, 0.01f).size(), 0u);  // the notch
}

// The same seed and input give the same run, to the last bit.
TEST(Physics, SameRunTwiceGivesTheSamePositions) {
  // Builds a new world for each run, so nothing but the seed and the input can shape the result.
  auto run = [] {
    World world;
    PhysicsWorld physics(world);
    world.GetRandom().Seed(7);
    std::vector<Object*> crowd;
    for (int i = 0; i < 60; ++i) {
      Object& enemy = world.Create("enemy");
      // Braces evaluate from left to right, so x always takes the first random number; plain
      // function arguments would not promise that.
      enemy.SetPosition({world.GetRandom().Range(-5.0f, 5.0f), world.GetRandom().Range(-5.0f, 5.0f)});
      // Every second body may turn, so the comparison covers rotation as well.
      enemy.Add<Body>(BodyType::Dynamic).SetFixedRotation(i % 2 == 0);
      enemy.Add<CapsuleCollider>(glm::vec2(0.4f, 0.8f));
      crowd.push_back(&enemy);
    }
    for (int frame = 0; frame < 120; ++frame) {
      // Steers everyone to the origin at speed 2, which packs the crowd together and keeps the
      // contact solving busy.
      for (Object* enemy : crowd) enemy->Get<Body>()->SetVelocity(-glm::normalize(enemy->Position()) * 2.0f);
      world.Tick();
    }
    std::vector<float> numbers;
    for (Object* enemy : crowd)
      numbers.insert(numbers.end(), {enemy->Position().x, enemy->Position().y, enemy->Rotation()});
    return numbers;
  };
  const auto first = run();
  // Compared without a tolerance: the smallest drift between the runs fails.
  EXPECT_EQ(first, run());
}

}  // namespace
}  // namespace ember
