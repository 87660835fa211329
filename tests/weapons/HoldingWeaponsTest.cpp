#include <cmath>

#include "FamilyFixture.h"
#include "weapons/blackhole/BlackHoleWeapon.h"
#include "weapons/scythe/DeathScytheWeapon.h"

namespace ember::test {
namespace {

using BlackHoleTest = FamilyFixture;

/// With no enemy in its area a hole flies away from the stick, or to the left with the stick at rest, and
/// stops half the area's width (five units) from where it was thrown.
TEST_F(BlackHoleTest, AHoleWithoutATargetFliesAwayFromTheStickAndStopsAfterHalfTheArea) {
  struct Case {
    glm::vec2 aim, along;
  };
  for (const Case& c : std::vector<Case>{{{1, 0}, {-1, 0}}, {{0, 0}, {-1, 0}}, {{0, -1}, {0, 1}}}) {
    stand->aim = c.aim;
    auto& weapon = static_cast<BlackHoleWeapon&>(Give("black_hole"));
    Seconds(2);
    BlackHoleSystem& system = *weapon.blackHoleSystem;
    ASSERT_EQ(system.attacks.size(), 1u);
    const glm::vec2 gone = system.attacks[0]->Position() - member->Position();
    EXPECT_NEAR(glm::length(gone), 5, 0.25f) << c.aim.x << "," << c.aim.y;
    EXPECT_GT(glm::dot(glm::normalize(gone), c.along), 0.99f);
    TakeAway(weapon);
  }
}

/// A walker caught by a hole stands still and is drawn into its centre, and walks again when the hole ends;
/// a boss passes through untouched.
TEST_F(BlackHoleTest, AHoleHoldsOrdinaryEnemiesTillItEndsAndLetsBossesThrough) {
  for (bool boss : {false, true}) {
    auto& weapon = static_cast<BlackHoleWeapon&>(Give("black_hole"));  // 2.5 s, a hole two units wide
    weapon.weaponStats.cooldownTime = 30;
    Enemy& comer = Spawn(100000, 0, boss);
    comer.Owner().SetPosition({-2.6f, 0.5f});
    comer.currentSpeed = 0.05f;
    Seconds(1.5f);
    BlackHole& hole = *weapon.blackHoleSystem->attacks.at(0)->Get<BlackHole>();
    EXPECT_EQ(comer.isCanMove, boss) << "boss " << boss;
    EXPECT_EQ(hole.enemyList.size(), boss ? 0u : 1u);
    EXPECT_EQ(glm::length(comer.Position() - hole.Position()) < 0.3f, !boss) << "drawn in";
    EXPECT_GT(Lost(comer), 0) << "hurt all the same";
    Seconds(1.2f);
    EXPECT_TRUE(hole.isEnd);
    EXPECT_FALSE(hole.Owner().ActiveSelf());
    EXPECT_TRUE(comer.isCanMove);
    comer.Disappear();
    TakeAway(weapon);
  }
}

/// A cool-down shorter than a hole's life keeps several out at once; ended holes are thrown again first.
TEST_F(BlackHoleTest, HolesStillOutAreLeftAndEndedOnesAreReused) {
  auto& weapon = static_cast<BlackHoleWeapon&>(Give("black_hole"));
  weapon.weaponStats.cooldownTime = 1;
  weapon.weaponStats.durationTimeAttack = 2.5f;
  Seconds(2.5f);
  EXPECT_EQ(weapon.blackHoleSystem->attacks.size(), 3u);
  Seconds(6);
  EXPECT_EQ(weapon.blackHoleSystem->attacks.size(), 3u);
}

using ScytheTest = FamilyFixture;

/// Every enemy in the blade's reach takes one purple hit a swing however long it stays; swings asked for
/// faster than a swing lasts are dropped, never doubled.
TEST_F(ScytheTest, OneHitPerEnemyPerSwingAndNoSwingOverAnother) {
  struct Case {
    float cooldown;
    int low, high;  // hits in two seconds
  };
  for (const Case& c : std::vector<Case>{{1, 2, 2}, {0.5f, 4, 4}, {0.05f, 6, 10}}) {
    auto& weapon = static_cast<DeathScytheWeapon&>(Give("reaper_scythe"));
    weapon.weaponStats.cooldownTime = c.cooldown;
    Enemy& standing = StillEnemy({-1.2f, 0});
    standing.currentSpeed = 0.05f;
    const size_t before = stand->numberColors.size();
    Frames(1);
    Seconds(2 - 1 / 60.0f);
    const int hits = int(stand->numberColors.size() - before);
    EXPECT_GE(hits, c.low) << "cool-down " << c.cooldown;
    EXPECT_LE(hits, c.high) << "cool-down " << c.cooldown;
    EXPECT_EQ(stand->numberColors.back(), (platform::Color{0.6f, 0.12f, 0.94f, 1}));
    standing.Disappear();
    TakeAway(weapon);
  }
}

/// The leader falls in mid-swing: the blade goes away with it, and under the next carrier the scythe swings
/// again instead of waiting for a swing that never ends.
TEST_F(ScytheTest, ALeadersFallInMidSwingLeavesTheScytheFreeForItsNextCarrier) {
  auto& weapon = static_cast<DeathScytheWeapon&>(Give("reaper_scythe"));
  Frames(3);  // the first swing is out
  DeathScytheAttack& blade = *weapon.deathScytheSystem->scytheAttack;
  ASSERT_TRUE(blade.attack->ActiveSelf());
  member->Owner().SetActive(false);
  Frames(1);
  EXPECT_FALSE(blade.attack->ActiveSelf());
  Object& heir = world.Create("Heir");
  heir.SetPosition({5, 0});
  weapon.Owner().SetParent(&heir, false);
  weapon.Owner().SetLocalPosition({0, 0});
  Enemy& near = StillEnemy({3.8f, 0});
  near.currentSpeed = 0.05f;
  Seconds(0.1f);
  EXPECT_GT(Lost(near), 0);
  Seconds(0.3f);
  EXPECT_FALSE(blade.attack->ActiveSelf());
}

}  // namespace
}  // namespace ember::test
