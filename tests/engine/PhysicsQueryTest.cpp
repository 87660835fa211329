#include "PhysicsFixture.h"

namespace ember {
namespace {
using test::PhysicsTest;

class PhysicsQueryTest : public PhysicsTest {
protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    physics.Layers().Name(3, "Enemy");
    physics.Layers().Name(4, "Weapon");
    for (int i = 0; i < 4; ++i) {
      Object& enemy = Round("enemy" + std::to_string(i), {float(i) * 2, 0}, 0.5f, false, BodyType::Dynamic);
      enemy.SetLayer(3);
      enemies.push_back(enemy.Get<Collider>());
    }
    Object& zone = Round("zone", {2, 0}, 0.5f, true, BodyType::Kinematic);
    zone.SetLayer(4);
    this->zone = zone.Get<Collider>();
  }
  uint32_t Mask(std::initializer_list<std::string_view> names) { return physics.Layers().Mask(names); }
  std::vector<Collider*> enemies;
  Collider* zone = nullptr;
};

TEST_F(PhysicsQueryTest, OverlapsFindEachColliderOnceWithinTheMask) {
  EXPECT_EQ(physics.OverlapCircle({1, 0}, 0.6f), (std::vector<Collider*>{enemies[0], enemies[1], zone}));
  EXPECT_EQ(physics.OverlapCircle({1, 0}, 0.6f, Mask({"Enemy"})), (std::vector<Collider*>{enemies[0], enemies[1]}));
  EXPECT_EQ(physics.OverlapCircle({1, 0}, 0.4f), std::vector<Collider*>{});
  // A long thin box along the row, turned a quarter, only covers the one it is centred on.
  EXPECT_EQ(physics.OverlapBox({4.5f, 0}, {7, 0.2f}, 0, Mask({"Enemy"})).size(), 3u);
  EXPECT_EQ(physics.OverlapBox({4, 0}, {7, 0.2f}, 90, Mask({"Enemy"})), std::vector<Collider*>{enemies[2]});
  // A pose written this frame is seen at once; a switched off collider is not.
  enemies[3]->Owner().SetPosition({1, 5});
  enemies[0]->Owner().SetActive(false);
  EXPECT_EQ(physics.OverlapCircle({1, 5}, 0.1f), std::vector<Collider*>{enemies[3]});
  EXPECT_EQ(physics.OverlapCircle({0, 0}, 0.1f), std::vector<Collider*>{});
  // So are a new size and a new layer, with no pose written in between.
  static_cast<CircleCollider*>(enemies[2])->SetRadius(1.5f);
  EXPECT_EQ(physics.OverlapCircle({4, 1.2f}, 0.1f), std::vector<Collider*>{enemies[2]});
  enemies[2]->Owner().SetLayer(0);
  EXPECT_EQ(physics.OverlapCircle({4, 1.2f}, 0.1f, Mask({"Enemy"})), std::vector<Collider*>{});
}

TEST_F(PhysicsQueryTest, LineCastsHitNearestFirstWithinTheMask) {
  auto first = physics.LineCast({-3, 0}, {9, 0});
  ASSERT_TRUE(first);
  EXPECT_EQ(first->collider, enemies[0]);
  EXPECT_NEAR(first->point.x, -0.5f, 1e-4f);
  EXPECT_NEAR(first->normal.x, -1, 1e-4f);
  EXPECT_NEAR(first->distance, 2.5f, 1e-4f);
  auto all = physics.LineCastAll({-3, 0}, {9, 0}, Mask({"Enemy"}));
  ASSERT_EQ(all.size(), 4u);
  for (size_t i = 0; i < all.size(); ++i) EXPECT_EQ(all[i].collider, enemies[i]);
  // Starting inside the zone hits it at once, and only what is in the mask counts.
  auto inside = physics.LineCastAll({2, 0}, {9, 0}, Mask({"Weapon"}));
  ASSERT_EQ(inside.size(), 1u);
  EXPECT_EQ(inside[0].collider, zone);
  EXPECT_EQ(inside[0].fraction, 0);
  EXPECT_FALSE(physics.LineCast({-3, 2}, {9, 2}));
}

TEST_F(PhysicsQueryTest, TheCollisionMatrixKeepsLayersApart) {
  const int enemy = physics.Layers().Index("Enemy"), weapon = physics.Layers().Index("Weapon");
  Steps(1);
  EXPECT_EQ(Count("zone:TriggerStay:enemy1") + Count("zone:TriggerEnter:enemy1"), 1);
  physics.Layers().SetCollide(enemy, weapon, false);
  Steps(2);
  EXPECT_EQ(Count("zone:TriggerExit:enemy1"), 1);
  Take();
  physics.Layers().SetCollide(enemy, weapon, true);
  Steps(3);
  EXPECT_EQ(Count("zone:TriggerEnter:enemy1"), 1);
  // Moving an object to another layer filters it again.
  enemies[1]->Owner().SetLayer(0);
  physics.Layers().SetCollide(0, weapon, false);
  Take();
  Steps(3);
  EXPECT_EQ(Count("zone:TriggerExit:enemy1"), 1);
  EXPECT_THROW(physics.Layers().Index("Nowhere"), EngineError);
}

}  // namespace
}  // namespace ember
