/*
 * Tests the area the team must stay in: the harm and warning outside it, and how it moves and
 * shrinks. The fixture adds a zone to the usual battle, and the member's log tells what the zone
 * did.
 */
#include "EnemyFixture.h"
#include "enemies/LimitedArea.h"
#include "engine/physics/BoxCollider.h"

namespace ember::test {
namespace {

class SafeZoneTest : public EnemyFixture {
protected:
  LimitedArea* zone = nullptr;
  void SetUp() override {
    EnemyFixture::SetUp();
    Object& object = world.Create("SafeZone");
    zone = &object.Add<LimitedArea>();
    object.Add<BoxCollider>(glm::vec2{1, 1}).SetTrigger(true);
    // The unit box becomes 10 by 10, so its edges lie at 5 and x = 8 is outside.
    object.SetLocalScale(glm::vec3(10, 10, 0));
    Frames(2);
  }
};

TEST_F(SafeZoneTest, AHeroOutsideLosesATwelfthPartEachSecondUntilBack) {
  member->hits.clear();
  member->Owner().SetPosition({8, 0});
  Frames(2);
  EXPECT_EQ(member->hits, (std::vector<int>{120}));
  EXPECT_TRUE(member->warned);
  Seconds(2.05f);
  EXPECT_EQ(member->hits.size(), 3u);
  member->Owner().SetPosition({0, 0});
  Seconds(2);
  EXPECT_EQ(member->hits.size(), 3u);
  EXPECT_FALSE(member->warned);
}

TEST_F(SafeZoneTest, AMoveTakesFiveSecondsAndANewOneStartsFromWhereItIs) {
  zone->ResizeMoveZone(4, 6, {10, 0});
  Seconds(2);
  const glm::vec2 midway = zone->Position();
  // Two of five seconds cover 4 of the 10 units; the next move then takes its own full five
  // seconds.
  EXPECT_NEAR(midway.x, 4, 0.3f);
  zone->ResizeMoveZone(2, 2, {0, 0});
  Seconds(5.1f);
  EXPECT_EQ(zone->Position(), (glm::vec2{0, 0}));
  EXPECT_EQ(glm::vec2(zone->Owner().LocalScale()), (glm::vec2{2, 2}));
}

}  // namespace
}  // namespace ember::test
