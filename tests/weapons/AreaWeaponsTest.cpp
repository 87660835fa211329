#include <cmath>

#include "FamilyFixture.h"
#include "weapons/area/AreaWeapons.h"
#include "weapons/blizzard/BlizzardWeapon.h"
#include "weapons/shower/MeteorMissileWeapon.h"
#include "weapons/volleys/MeteorFire.h"

namespace ember::test {
namespace {

using AreaWeapons = FamilyFixture;

/// Three passes of a second on a two-second cool-down: the effect shows for the first pass only; the blight
/// pool holds its clock through all three, the others free it after the first, so they fire again sooner.
TEST_F(AreaWeapons, TheEffectShowsForOnePassAndTheClockWaitsForTheFirstOrTheLast) {
  struct Case {
    const char* name;
    float free, next;  // when the clock runs again, and when the next firing shows the effect
  };
  for (const Case& c :
       std::vector<Case>{{"poison_area", 3, 5}, {"cross_blade", 1, 3}, {"light_sword", 1, 3}, {"laser", 1, 3}}) {
    SCOPED_TRACE(c.name);
    auto& weapon = static_cast<AreaPassWeapon&>(Give(c.name));
    weapon.weaponStats.numberOfAttacks = 3;
    weapon.weaponStats.durationTimeAttack = 1;
    weapon.weaponStats.cooldownTime = 2;
    Frames(2);
    Object& effect = *weapon.fxObject1;
    float now = 2 / 60.0f;
    struct Moment {
      float at;
      bool shown, busy;
    };
    for (const Moment& m : std::vector<Moment>{{0.9f, true, true},
                                               {1.1f, false, c.free > 1.5f},
                                               {c.free + 0.1f, false, false},
                                               {c.next - 0.1f, false, false},
                                               {c.next + 0.1f, true, true}}) {
      Seconds(m.at - now);
      now = m.at;
      EXPECT_EQ(effect.ActiveSelf(), m.shown) << "at " << m.at;
      EXPECT_EQ(!weapon.isEndDuration, m.busy) << "at " << m.at;
    }
    TakeAway(weapon);
  }
}

/// Each area grows with its range: the pool and the cross both ways, the sword only in its length, the
/// beam only in its reach.
TEST_F(AreaWeapons, EachAreaTakesTheRangeInItsOwnDirection) {
  struct Case {
    const char* name;
    glm::vec2 scale;
  };
  for (const Case& c : std::vector<Case>{{"poison_area", {2.5f, 2.5f}},
                                         {"cross_blade", {2.5f, 2.5f}},
                                         {"light_sword", {1, 2.5f}},
                                         {"laser", {2.5f, 1}}}) {
    auto& weapon = static_cast<AreaPassWeapon&>(Give(c.name));
    weapon.weaponStats.range = 2.5f;
    Frames(2);
    EXPECT_EQ(glm::vec2(weapon.center1->LocalScale()), c.scale) << c.name;
    TakeAway(weapon);
  }
}

/// The beam points away from the stick: with the stick up it burns what stands below the carrier.
TEST_F(AreaWeapons, TheSunLancePointsAwayFromTheStick) {
  stand->aim = {0, 1};
  Enemy& below = StillEnemy({0, -3});
  Enemy& above = StillEnemy({0, 3});
  below.currentSpeed = above.currentSpeed = 0.05f;
  Give("laser");
  Seconds(1);
  EXPECT_GT(Lost(below), 0);
  EXPECT_EQ(Lost(above), 0);
  EXPECT_EQ(stand->numberColors.back(), (platform::Color{0, 1, 1, 1}));
}

/// The storm's wind catches an enemy that walks in; its times are read when its loop starts, so a shorter
/// cool-down shows only once the loop starts again on a new carrier.
TEST_F(AreaWeapons, TheBlizzardBlowsEnemiesBackAndTakesNewTimesOnlyWhenItsLoopRestarts) {
  auto& weapon = static_cast<BlizzardWeapon&>(Give("blizzard"));
  weapon.weaponStats.durationTimeAttack = 1;
  weapon.weaponStats.cooldownTime = 5;
  Enemy& comer = StillEnemy({3.5f, 0});
  comer.currentSpeed = 1.5f;
  Frames(2);
  Object& storm = *weapon.fxObject1;
  EXPECT_TRUE(storm.ActiveSelf());
  bool blown = false;
  for (int frame = 0; frame < 50; ++frame) {
    Frames(1);
    blown = blown || comer.isInTornado;
  }
  EXPECT_TRUE(blown);
  weapon.weaponStats.cooldownTime = 1;
  Seconds(1.5f);
  EXPECT_FALSE(storm.ActiveSelf()) << "the old rest of five seconds still runs";
  Object& heir = world.Create("Heir");
  weapon.Owner().SetParent(&heir);
  Frames(1);
  EXPECT_TRUE(storm.ActiveSelf()) << "a new loop starts with a storm";
  Seconds(2.2f);
  EXPECT_TRUE(storm.ActiveSelf()) << "and rests only the new second";
}

/// Forty meteors asked for, more than the thirty made at first: the driver makes the rest, and they all
/// come down within the shower's two seconds where the leader stood, however far the team walks on.
TEST_F(AreaWeapons, AShowerOfMoreMeteorsThanItsPoolGrowsThePoolAndStaysWhereItFell) {
  auto& weapon = static_cast<MeteorMissileWeapon&>(Give("meteor_shower"));
  weapon.weaponStats.numberOfAttacks = 40;
  weapon.weaponStats.durationTimeAttack = 3;
  member->Owner().SetPosition({2, 1});
  Frames(2);
  Object& area = *weapon.meteorRange;
  auto& driver = *area.Get<MeteorFire>();
  EXPECT_EQ(area.Position(), glm::vec2(2, 1));
  member->Owner().SetPosition({9, 9});
  int shown = 0;
  std::vector<bool> seen(64, false);
  for (int frame = 0; frame < 130; ++frame) {
    Frames(1);
    for (size_t i = 0; i < driver.meteorList.size(); ++i)
      if (driver.meteorList[i] && driver.meteorList[i]->Owner().ActiveSelf() && !seen[i]) seen[i] = true, ++shown;
  }
  EXPECT_EQ(driver.meteorList.size(), 40u);
  EXPECT_EQ(shown, 40);
  EXPECT_EQ(area.Position(), glm::vec2(2, 1));
  for (const Ref<MeteorWeaponDamage>& meteor : driver.meteorList)
    EXPECT_LE(glm::length(meteor->Owner().Position() - glm::vec2(2, 1)), weapon.GetRange() + 1e-3f);
}

}  // namespace
}  // namespace ember::test
