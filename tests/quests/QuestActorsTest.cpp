#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <numeric>

#include "enemies/EnemyFixture.h"
#include "enemies/skills/BossMeteor.h"
#include "enemies/skills/Bullet.h"
#include "enemies/skills/MeteorDamage.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/LineRenderer.h"
#include "quests/actors/ChessPlate.h"
#include "quests/actors/DevilStatueAttack.h"
#include "quests/actors/DevilStatueMeteor.h"
#include "quests/actors/FairyMove.h"
#include "quests/actors/GargoyleLaser.h"
#include "quests/actors/GoblinMove.h"
#include "quests/actors/RandomMove.h"
#include "quests/actors/StatueAttack.h"
#include "quests/actors/TowerAttack.h"

namespace ember::test {
namespace {

/// The enemy fixture's leading member at the origin, and quest targets made by hand: an obstacle with an
/// attack and, on a child with a body of its own, the hazard's trigger.
class QuestActorsTest : public EnemyFixture {
protected:
  Enemy& Target(glm::vec2 at, int attack) {
    Object& object = world.Create("Target");
    object.SetPosition(at);
    object.Add<Body>(BodyType::Static);
    auto& enemy = object.Add<Enemy>();
    enemy.enemyTypeState = Enemy::EnemyType::Obstacle;
    enemy.stats.damage = attack;
    enemy.stats.hp = 1000;
    return enemy;
  }
  Object& Trigger(Object& parent, const char* name, float radius) {
    Object& child = parent.Child(name);
    child.Add<Body>(BodyType::Kinematic);
    child.Add<CircleCollider>(radius).SetTrigger(true);
    return child;
  }
  int Taken() const { return std::accumulate(member->hits.begin(), member->hits.end(), 0); }
  size_t HitsAfter(float seconds) {
    member->hits.clear();
    Seconds(seconds);
    return member->hits.size();
  }
  Object& Leader() { return member->Owner(); }
};

// The wander's turn: only a distance strictly beyond the radius heads home, and the heading is then the way
// back; a drawn heading is a unit vector either way.
TEST_F(QuestActorsTest, AWandererTurnsBackOnlyWhenStrictlyBeyondItsRadius) {
  struct Case {
    glm::vec2 at;
    bool homeward;
  };
  for (const Case& c : std::vector<Case>{{{7, 0}, false}, {{7.01f, 0}, true}, {{0, -9}, true}, {{3, 3}, false}}) {
    SCOPED_TRACE(c.at.x + c.at.y);
    Object& fairy = world.Create("Fairy");
    fairy.SetPosition(c.at);
    auto& move = fairy.Add<FairyMove>();
    move.distance = 7;
    bool everElsewhere = false;
    for (int turn = 0; turn < 20; ++turn) {
      fairy.SetPosition(c.at);
      move.turnFairy();
      EXPECT_NEAR(glm::length(move.randomDirection), 1, 1e-4f);
      const float homeward = glm::dot(move.randomDirection, glm::normalize(-c.at));
      if (c.homeward) {
        EXPECT_NEAR(homeward, 1, 1e-4f);
      }
      if (homeward < 0.99f) everElsewhere = true;
    }
    EXPECT_EQ(everElsewhere, !c.homeward);
    world.Destroy(fairy);
    world.Tick();
  }
}

// The walk: the safe zone's drift waits 5 s and then goes at its speed; a frame longer than a unit's worth
// goes exactly one unit; straight up or down never mirrors, and a turn from left to right mirrors once.
TEST_F(QuestActorsTest, WanderersWalkAtTheirSpeedAndFaceTheirWay) {
  Object& zone = world.Create("Zone");
  auto& drift = zone.Add<RandomMove>();
  drift.moveSpeed = 1.5f;
  drift.moveTime = 5;
  drift.MoveStart();
  Seconds(4.9f);
  EXPECT_NEAR(glm::length(zone.Position()), 0, 1e-5f);
  Seconds(0.2f);
  const glm::vec2 started = zone.Position();
  Seconds(2);
  EXPECT_NEAR(glm::length(zone.Position() - started), 3, 0.1f);

  Object& goblin = world.Create("Goblin");
  auto& run = goblin.Add<GoblinMove>();
  world.Tick();
  run.moveSpeed = 1000;
  run.randomDirection = {0, 1};
  world.Tick();
  EXPECT_NEAR(goblin.Position().y, 1, 1e-4f);
  run.moveSpeed = 5;
  Seconds(1);
  EXPECT_TRUE(run.isFacingRight);
  EXPECT_GT(goblin.LocalScale().x, 0);
  run.randomDirection = {-1, 0};
  Seconds(0.5f);
  run.randomDirection = {1, 0};
  Seconds(0.5f);
  EXPECT_TRUE(run.isFacingRight);
  EXPECT_GT(goblin.LocalScale().x, 0) << "mirrored twice, back as drawn";

  Object& fairy = world.Create("Fairy");
  Object& picture = fairy.Child("Sprite");
  auto& flutter = fairy.Add<FairyMove>();
  flutter.sprite = picture;
  flutter.randomDirection = {-1, 0};
  Seconds(0.5f);
  EXPECT_FALSE(flutter.isFacingRight);
  EXPECT_LT(picture.LocalScale().x, 0);
  EXPECT_GT(fairy.LocalScale().x, 0) << "the fairy mirrors its picture, not itself";
}

// A tower's area: twice the tower's attack at once on entry and every second while shown; shown 3 s and
// hidden 3 s; stepping out and back in within the second doubles the burn.
TEST_F(QuestActorsTest, ATowerAreaBlinksAndBurnsTwiceTheTowersAttack) {
  Enemy& tower = Target({0, 0}, 15);
  auto& area = Trigger(tower.Owner(), "Area", 3).Add<TowerAttack>();
  world.Tick();
  Seconds(0.5f);
  ASSERT_FALSE(member->hits.empty());
  EXPECT_EQ(member->hits.front(), 30);
  Seconds(2.2f);
  EXPECT_EQ(member->hits.size(), 3u) << "at 0, 1 and 2 s";
  Seconds(0.5f);
  EXPECT_FALSE(area.Owner().ActiveSelf());
  EXPECT_EQ(HitsAfter(2.6f), 0u) << "hidden from 3 s to 6 s";
  EXPECT_EQ(HitsAfter(0.5f), 1u) << "standing there when it shows again counts as entering";

  // Out and in again within the second: two burns run side by side until the member leaves for good.
  Leader().SetPosition({8, 0});
  Frames(3);
  Leader().SetPosition({0, 0});
  EXPECT_EQ(HitsAfter(1.5f), 3u);
  Leader().SetPosition({8, 0});
  EXPECT_EQ(HitsAfter(2), 0u);
}

// A statue sees nobody for its first 3 s; then a member entering draws a bullet at once, one every 3 s,
// each carrying the statue's attack; an empty range stops it.
TEST_F(QuestActorsTest, AStatueWakesAfterThreeSecondsAndShootsTheNearest) {
  Enemy& statue = Target({3, 0}, 22);
  Object& range = statue.Owner().Child("Turret");
  range.Add<Body>(BodyType::Kinematic);
  range.Add<CircleCollider>(6.0f).SetTrigger(true);
  auto& turret = range.Add<StatueAttack>();
  Object& bullet = range.Child("Bullet");
  bullet.Add<Body>(BodyType::Kinematic);
  bullet.Add<CircleCollider>(0.3f).SetTrigger(true);
  bullet.Add<Bullet>();
  turret.bulletPrefab = bullet;
  Seconds(2.9f);
  EXPECT_TRUE(member->hits.empty());
  Seconds(1.2f);
  ASSERT_EQ(member->hits.size(), 1u);
  EXPECT_EQ(member->hits.front(), 22);
  EXPECT_EQ(HitsAfter(5.8f), 2u);
  Leader().SetPosition({30, 0});
  EXPECT_EQ(HitsAfter(6), 0u);
  EXPECT_FALSE(turret.StartAttack);
}

// The gargoyle hurts only a moving team: never while it stands, at once and every second while it walks.
TEST_F(QuestActorsTest, AGargoyleBeamsOnlyAtAMovingTeam) {
  battle->playerRb = Leader().Get<Body>();
  Enemy& gargoyle = Target({4, 0}, 40);
  Object& beam = Trigger(gargoyle.Owner(), "Beam", 60);
  beam.Add<LineRenderer>();
  auto& laser = beam.Add<GargoyleLaser>();
  EXPECT_EQ(HitsAfter(4), 0u);
  EXPECT_FALSE(laser.laser->Enabled());
  Leader().Get<Body>()->SetVelocity({0, 1});
  Frames(2);
  ASSERT_EQ(member->hits.size(), 1u);
  EXPECT_EQ(member->hits.front(), 40);
  EXPECT_TRUE(laser.laser->Enabled());
  EXPECT_EQ(HitsAfter(2), 2u);
  Leader().Get<Body>()->SetVelocity({0, 0});
  EXPECT_LE(HitsAfter(3), 1u);
  Frames(2);
  EXPECT_FALSE(laser.laser->Enabled());
}

// The devil statue's beam points at a member the instant one enters, trails it with a lag, and goes out
// when the range empties.
TEST_F(QuestActorsTest, ADevilStatuesBeamSnapsOnAndThenTrails) {
  Enemy& statue = Target({0, 5}, 10);
  Object& range = Trigger(statue.Owner(), "Range", 8);
  auto& beam = range.Add<DevilStatueAttack>();
  Object& pivot = range.Child("Laser");
  pivot.SetActive(false);
  beam.laser = pivot;
  Frames(3);
  ASSERT_TRUE(pivot.ActiveSelf());
  EXPECT_NEAR(pivot.Rotation(), -90, 0.5f);
  Leader().SetPosition({5, 5});
  Frames(30);
  const float halfway = pivot.Rotation();
  EXPECT_GT(halfway, -90) << "it turns toward the member";
  EXPECT_LT(halfway, -20) << "but lags behind";
  Leader().SetPosition({40, 0});
  Frames(3);
  EXPECT_FALSE(pivot.ActiveSelf());
}

// The meteor call leaves the statue, waits 3 s, then showers where the followed member stands, the rocks
// carrying the statue's attack, and again every 5 s.
TEST_F(QuestActorsTest, ADevilStatueCallsMeteorsOnTheFollowedMember) {
  Object* rangeMade = nullptr;
  Object* rockMade = nullptr;
  {
    World::Batch building(world);
    Enemy& statue = Target({0, 10}, 33);
    Object& call = statue.Owner().Child("Meteors");
    auto& meteors = call.Add<DevilStatueMeteor>();
    rangeMade = &call.Child("MeteorRange");
    auto& shower = rangeMade->Add<BossMeteor>();
    shower.meteorCount = 3;
    shower.meteorDistance = 0.1f;
    rockMade = &Trigger(*rangeMade, "Meteor", 1);
    rockMade->Add<MeteorDamage>();
    shower.meteorTemplate = *rockMade;
    meteors.meteorRange = *rangeMade;
  }
  Object& range = *rangeMade;
  Object& rock = *rockMade;
  world.Tick();
  EXPECT_EQ(range.Parent(), nullptr);
  EXPECT_FALSE(range.ActiveSelf());
  Leader().SetPosition({6, -2});
  Seconds(2.9f);
  EXPECT_FALSE(range.ActiveSelf());
  Seconds(0.2f);
  EXPECT_TRUE(range.ActiveSelf());
  EXPECT_NEAR(glm::length(range.Position() - glm::vec2{6, -2}), 0, 1e-4f);
  EXPECT_EQ(rock.Get<MeteorDamage>()->damage, 33);
}

// A colour of the board burns at once and every second; a member who steps onto a second plate of the
// same colour without leaving the first is burnt twice as often; hiding the colour ends it.
TEST_F(QuestActorsTest, ChessPlatesBurnMoreForEveryPlateSteppedOn) {
  Object& white = world.Create("WhiteList");
  white.Add<Body>(BodyType::Static);
  auto& plates = white.Add<ChessPlate>();
  plates.damage = 9;
  for (float x : {0.0f, 2.0f}) {
    Object& plate = white.Child("Plate");
    plate.SetLocalPosition({x, 0});
    plate.Add<BoxCollider>(glm::vec2{2.2f, 2}).SetTrigger(true);
  }
  Leader().SetPosition({-0.5f, 0});
  Frames(3);
  ASSERT_EQ(member->hits.size(), 1u);
  EXPECT_EQ(member->hits.front(), 9);
  EXPECT_EQ(HitsAfter(2), 2u);
  Leader().SetPosition({1, 0});  // on both plates now
  EXPECT_EQ(HitsAfter(2), 4u);
  white.SetActive(false);
  EXPECT_EQ(HitsAfter(2), 0u);
}

}  // namespace
}  // namespace ember::test
