#include <cmath>

#include "FamilyFixture.h"
#include "engine/render/Camera.h"
#include "weapons/boomerang/BoomerangWeapon.h"
#include "weapons/cards/CardWeapon.h"
#include "weapons/fireball/FireBallWeapon.h"
#include "weapons/icicle/IcicleWeapon.h"
#include "weapons/lightning/ChainLightningWeapon.h"
#include "weapons/missile/MissileWeapon.h"
#include "weapons/pistols/DualPistolsWeapon.h"
#include "weapons/rhino/RhinoWeapon.h"
#include "weapons/shield/RotaryShieldWeapon.h"
#include "weapons/tsunami/TestTsunami.h"
#include "weapons/tsunami/TsunamiWeapon.h"

namespace ember::test {
namespace {

using ProjectileFamilies = FamilyFixture;

TEST(ProjectileShapes, PistolLanesAndCardFansStandEvenlyAroundTheLineOfFire) {
  struct Case {
    int i, n;
    float lane, fan;
  };
  for (const Case& c : std::vector<Case>{{0, 1, 0, 0},
                                         {0, 2, -0.2f, -7.5f},
                                         {1, 2, 0.2f, 7.5f},
                                         {0, 3, -0.4f, -15},
                                         {1, 3, 0, 0},
                                         {2, 3, 0.4f, 15}}) {
    EXPECT_NEAR(DualPistolSystem::LaneOffset(c.i, c.n), c.lane, 1e-5f) << c.i << " of " << c.n;
    EXPECT_NEAR(CardSystem::FanAngle(c.i, c.n), c.fan, 1e-5f) << c.i << " of " << c.n;
  }
}

TEST(ProjectileShapes, ABoomerangTurnsOnlyWhileItMovesOutPastAnEdge) {
  const glm::vec2 lo{-5, -10}, hi{5, 10};
  struct Case {
    glm::vec2 at, previous, expected;
  };
  const glm::vec2 d{0.6f, 0.8f};
  for (const Case& c : std::vector<Case>{{{0, 11}, {0, 10.8f}, {0.6f, -0.8f}},  // above the top and rising: turns down
                                         {{0, 11}, {0, 11.2f}, d},  // above the top but already falling: flies on
                                         {{6, 0}, {5.8f, 0}, {-0.6f, 0.8f}},  // past the right edge, moving right
                                         {{-6, -11}, {-5.8f, -10.8f}, -d},    // out of a corner: both turn
                                         {{0, 0}, {-0.1f, -0.1f}, d}}) {      // inside: nothing
    EXPECT_EQ(BoomerangAttack::Bounced(d, c.at, c.previous, lo, hi), c.expected) << c.at.x << "," << c.at.y;
  }
}

/// How many attack objects each family has out after its first cycle, from its level's count: five volleys
/// of pistol bullets, ten fans of cards, one volley of boomerangs. New ones fly at once.
TEST_F(ProjectileFamilies, EachCycleLaunchesItsCountOfShotsAndTheyFly) {
  stand->aim = {1, 0};  // without a target, shots fly left
  struct Case {
    const char* name;
    int level;
    float after;
    size_t out;
  };
  for (const Case& c : std::vector<Case>{{"dual_pistols", 1, 0.4f, 5},
                                         {"dual_pistols", 6, 0.4f, 15},
                                         {"card_fan", 1, 1.05f, 10},
                                         {"card_fan", 5, 1.05f, 30},
                                         {"boomerang", 3, 0.5f, 3},
                                         {"boomerang", 3, 2.2f, 6}}) {
    WeaponBase& weapon = Give(c.name, c.level);
    Seconds(c.after);
    auto* system = weapon.Owner().GetInChildren<ProjectileSystem>();
    ASSERT_NE(system, nullptr) << c.name;
    EXPECT_EQ(system->attacks.size(), c.out) << c.name << " at level " << c.level;
    size_t flying = 0;
    for (const Ref<Object>& attack : system->attacks)
      flying += attack->ActiveSelf() && glm::length(attack->Position() - member->Position()) > 0.5f;
    EXPECT_GE(flying, c.out / 2) << c.name;  // made this cycle, yet already on its way
    TakeAway(weapon);
  }
}

/// Bullets and cards are spent on the first enemy; a boomerang cuts through the whole line.
TEST_F(ProjectileFamilies, OnlyTheBoomerangPassesThroughItsFirstEnemy) {
  struct Case {
    const char* name;
    bool pierces;
  };
  for (const Case& c : std::vector<Case>{{"dual_pistols", false}, {"card_fan", false}, {"boomerang", true}}) {
    stand->aim = {1, 0};
    WeaponBase& weapon = Give(c.name);
    auto* system = weapon.Owner().GetInChildren<ProjectileSystem>();
    Frames(1);
    Enemy& first = StillEnemy({-2, 0});
    Enemy& second = StillEnemy({-2.8f, 0});
    first.currentSpeed = second.currentSpeed = 0.05f;
    if (c.pierces) {  // one boomerang sent straight along the line
      auto* attack = system->attacks.at(0)->Get<BoomerangAttack>();
      attack->Owner().SetPosition(member->Position());
      attack->direction = {-1, 0};
      attack->rb->SetVelocity({-attack->speed, 0});
    }
    Seconds(0.6f);
    EXPECT_GT(Lost(first), 0) << c.name;
    if (c.pierces)
      EXPECT_GT(Lost(second), 0) << c.name;
    else
      EXPECT_LT(Lost(second), Lost(first)) << c.name;
    first.Disappear();
    second.Disappear();
    TakeAway(weapon);
  }
}

TEST_F(ProjectileFamilies, PistolsAimEachVolleyAtTheNearestEnemyInTheirArea) {
  auto& pistols = static_cast<DualPistolsWeapon&>(Give("dual_pistols"));
  Enemy& target = StillEnemy({0, 4});
  target.currentSpeed = 0.2f;  // walking, so that its body meets the area
  Seconds(2.3f);               // the second burst
  EXPECT_GT(Lost(target), 0);
  for (const Ref<Object>& bullet : pistols.dualPistolSystem->attacks) {
    if (!bullet->ActiveSelf()) continue;
    EXPECT_GT(bullet->Position().y, 0);
  }
}

using FireballTest = FamilyFixture;

TEST_F(FireballTest, SleepsWhileItsAreaIsEmptyAndTheFirstEnemyInWakesIt) {
  auto& weapon = static_cast<FireBallWeapon&>(Give("fireball"));
  Seconds(1.5f);
  FireBallSystem& system = *weapon.fireBallSystem;
  EXPECT_TRUE(system.Sleeping());
  EXPECT_TRUE(system.attacks.empty());
  Enemy& comer = StillEnemy({4, 0});
  comer.currentSpeed = 0.3f;
  Seconds(1.2f);
  EXPECT_FALSE(system.Sleeping());
  EXPECT_GT(Lost(comer), 0);
  EXPECT_EQ(stand->numberColors.back(), (platform::Color{1, 0, 0, 1}));
}

TEST_F(FireballTest, AFireballWhoseTargetIsGoneFliesToItsLastPlaceAndGoesOut) {
  auto& weapon = static_cast<FireBallWeapon&>(Give("fireball"));
  Frames(1);
  Enemy& target = StillEnemy({6, 0});
  target.currentSpeed = 0.3f;
  FireBallSystem& system = *weapon.fireBallSystem;
  for (int frame = 0; frame < 120 && system.attacks.empty(); ++frame) Frames(1);
  ASSERT_EQ(system.attacks.size(), 1u);
  Object& fireball = *system.attacks[0];
  const glm::vec2 last = target.Position();
  world.Destroy(target.Owner());  // gone for good: no handle to read its place from
  Frames(1);
  Seconds(0.3f);
  ASSERT_TRUE(fireball.ActiveSelf());
  EXPECT_GT(fireball.Position().x, member->Position().x + 0.5f);  // still on its way to where the target stood
  Seconds(1);
  EXPECT_FALSE(fireball.ActiveSelf());
  EXPECT_LT(glm::length(fireball.Position() - last), 1.5f);
}

using ChainLightningTest = FamilyFixture;

/// Enemies in a row 1 apart, the first 1 from the carrier, with gaps where the table says: the bolt strikes
/// them in order, 0.1 s apart, never one twice, and stops at a gap wider than its range.
TEST_F(ChainLightningTest, TheBoltLeapsToTheNearestUnstruckEnemyWithinRange) {
  struct Case {
    int hops;
    std::vector<float> xs;
    int struck;
  };
  for (const Case& c : std::vector<Case>{{3, {1, 2, 3, 4, 5}, 3},  // stops at its count
                                         {5, {1, 2, 5, 6}, 2},     // a gap of 3 ends the chain
                                         {4, {1}, 1}}) {           // alone in range: struck once
    auto& weapon = static_cast<ChainLightningWeapon&>(Give("chain_lightning"));
    weapon.weaponStats.range = 1.5f;
    weapon.weaponStats.numberOfAttacks = c.hops;
    weapon.weaponStats.cooldownTime = 30;
    std::vector<Enemy*> row;
    for (float x : c.xs) row.push_back(&StillEnemy({x, 0}));
    const size_t before = stand->numberColors.size();
    Frames(1);  // the first bolt leaves on the weapon's first frame
    int struck = 0;
    for (Enemy* enemy : row) struck += Lost(*enemy) > 0;
    EXPECT_EQ(struck, 1) << "only the first hop lands at once";
    Seconds(1);
    struck = 0;
    for (size_t i = 0; i < row.size(); ++i) {
      struck += Lost(*row[i]) > 0;
      EXPECT_EQ(Lost(*row[i]) > 0, int(i) < c.struck) << "enemy " << i << " of a chain of " << c.hops;
    }
    EXPECT_EQ(stand->numberColors.size() - before, size_t(c.struck));
    EXPECT_EQ(stand->numberColors.back(), (platform::Color{1, 0.92156863f, 0.015686275f, 1}));
    for (Enemy* enemy : row) enemy->Disappear();
    TakeAway(weapon);
  }
}

using RhinoTest = FamilyFixture;

TEST(RhinoShapes, AHerdStacksAwayFromTheNearerEdgeOfTheView) {
  struct Case {
    int i;
    bool upper, left;
    glm::vec2 expected;
  };
  const glm::vec2 edge{-5, 3};
  for (const Case& c : std::vector<Case>{{0, true, false, {-7, 3}},
                                         {2, true, false, {-7, -1}},  // from a high start, downward
                                         {2, false, false, {-7, 7}},  // from a low one, upward
                                         {1, true, true, {-3, 1}}}) {
    EXPECT_EQ(RhinoSystem::StartOf(c.i, edge, 2, c.upper, c.left), c.expected) << c.i;
  }
}

TEST_F(RhinoTest, TheHerdEntersBeyondTheLeftEdgeRunsRightAndEndsOnTime) {
  auto& weapon = static_cast<RhinoWeapon&>(Give("rhino_stampede"));  // three rhinos, range 1.4, run 3 s
  Frames(2);
  RhinoSystem& system = *weapon.rhinoSystem;
  ASSERT_EQ(system.attacks.size(), 3u);
  const float left = -10 * 1080.0f / 1920.0f;
  for (const Ref<Object>& rhino : system.attacks) {
    EXPECT_LT(rhino->Position().x, left);
    EXPECT_GT(rhino->Get<Body>()->Velocity().x, 0);
  }
  EXPECT_NEAR(std::abs(system.attacks[0]->Position().y - system.attacks[2]->Position().y), 2.8f, 1e-3f);
  Seconds(3.1f);
  for (const Ref<Object>& rhino : system.attacks) EXPECT_FALSE(rhino->ActiveSelf());
}

using RotaryShieldTest = FamilyFixture;

/// Three pieces evenly round the carrier, half a turn a second, on for 3 s and off for 5 s; a level-up shows
/// only at the next turn on.
TEST_F(RotaryShieldTest, TheRingTurnsOnItsClockAndTakesNewStatsWhenItComesBack) {
  auto& weapon = static_cast<RotaryShieldWeapon&>(Give("spin_shield"));
  weapon.weaponStats.numberOfAttacks = 3;
  weapon.weaponStats.durationTimeAttack = 3;
  weapon.weaponStats.cooldownTime = 5;
  weapon.weaponStats.projectileSpeed = 180;
  weapon.weaponStats.range = 2;
  Frames(1);
  RotaryShieldSystem& system = *weapon.rotaryShieldSystem;
  ASSERT_EQ(system.shieldLegList.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    const glm::vec2 offset = system.shieldLegList[i]->ChildAt(0).Position() - member->Position();
    EXPECT_NEAR(glm::length(offset), 2, 1e-3f);
    const float angle = std::atan2(-offset.x, offset.y) * 180 / 3.14159265f - system.rotary->LocalRotation();
    EXPECT_NEAR(std::remainder(angle - 120.0f * float(i), 360.0f), 0, 0.5f) << i;
  }
  const float start = system.rotary->LocalRotation();
  Seconds(1);
  EXPECT_NEAR(system.rotary->LocalRotation() - start, 180, 4);
  struct Moment {
    float at;
    bool on;
  };
  float now = 1;
  weapon.weaponStats.numberOfAttacks = 5;
  for (const Moment& m : std::vector<Moment>{{2.9f, true}, {3.1f, false}, {7.9f, false}, {8.1f, true}}) {
    Seconds(m.at - now);
    now = m.at;
    EXPECT_EQ(system.isNowAttack, m.on) << m.at;
    EXPECT_EQ(system.rotary->ActiveSelf(), m.on) << m.at;
    EXPECT_EQ(system.shieldLegList.size(), m.at < 8 ? 3u : 5u) << m.at;
  }
}

using GuidedMissileTest = FamilyFixture;

TEST(MissileShapes, TargetsAreDistinctNearestFirstAndTurnsTakeTheShortWay) {
  World world;
  Object& near = world.Create("Near");
  Object& far = world.Create("Far");
  near.SetPosition({1, 0});
  far.SetPosition({3, 0});
  Enemy& a = far.Add<Enemy>();
  Enemy& b = near.Add<Enemy>();
  const std::vector<Ref<Enemy>> list{a, b, b};
  EXPECT_EQ(MissileSystem::GetTargets(list, 5, {0, 0}), (std::vector<Enemy*>{&b, &a}));
  EXPECT_EQ(MissileSystem::GetTargets(list, 1, {0, 0}), (std::vector<Enemy*>{&b}));
  struct Case {
    float rotation, goal, share, expected;
  };
  for (const Case& c : std::vector<Case>{{0, 90, 0.5f, 45}, {10, 350, 0.5f, 0}, {170, -170, 1, 190}, {0, 90, 3, 90}})
    EXPECT_NEAR(MissileAttack::TurnedToward(c.rotation, c.goal, c.share), c.expected, 1e-3f) << c.rotation;
}

TEST_F(GuidedMissileTest, MissilesHomeInTurnHarderAndWaitOutTheirLifetimeBeforeReuse) {
  auto& weapon = static_cast<MissileWeapon&>(Give("guided_missile"));  // two missiles, 2.5 s
  Enemy& target = StillEnemy({0, 4});
  target.currentSpeed = 0.2f;
  Frames(1);
  MissileSystem& system = *weapon.missileSystem;
  ASSERT_EQ(system.attacks.size(), 2u);
  Frames(10);
  EXPECT_NEAR(system.attacks[0]->Get<MissileAttack>()->turnSpeed, 3 + 10 * 10 / 60.0f, 0.2f);
  Seconds(1.5f);
  EXPECT_GT(Lost(target), 0);  // found by itself within 10 units, though the area had not listed it
  for (const Ref<Object>& missile : system.attacks) EXPECT_FALSE(missile->Get<MissileAttack>()->isEnd);
  Seconds(1);  // the second salvo comes before the first is free again: the pool grows
  EXPECT_EQ(system.attacks.size(), 4u);
}

using IcicleRingTest = FamilyFixture;

/// Icicles go round the eight points from the top, counter-clockwise, carrying on across cycles; an icicle's
/// impact hits every enemy in its area with one roll, and nothing outside it.
TEST_F(IcicleRingTest, IciclesGoRoundTheRingAndStrikeWhatStandsUnderThem) {
  auto& weapon = static_cast<IcicleWeapon&>(Give("icicle_ring"));
  weapon.weaponStats.numberOfAttacks = 3;
  weapon.weaponStats.cooldownTime = 1;
  Enemy& under = StillEnemy({0, 2.5f});  // under point 0, straight above
  Enemy& beside = StillEnemy({0.4f, 2.5f});
  Enemy& away = StillEnemy({0, -2.5f});  // under point 4, not reached in the first cycle
  for (Enemy* enemy : {&under, &beside, &away}) enemy->currentSpeed = 0.05f;
  Frames(1);
  IcicleSystem& system = *weapon.icicleSystem;
  ASSERT_EQ(system.attackPointList.size(), 8u);
  const std::vector<glm::vec2> expected = {{0, 2.5f}, {-1.7678f, 1.7678f}, {-2.5f, 0}, {-1.7678f, -1.7678f}};
  for (size_t k = 0; k < expected.size(); ++k) {
    const glm::vec2 at = system.attackPointList[k]->Position() - member->Position();
    EXPECT_NEAR(at.x, expected[k].x, 1e-3f) << k;
    EXPECT_NEAR(at.y, expected[k].y, 1e-3f) << k;
  }
  Seconds(1);
  EXPECT_EQ(system.attackNum, 3);
  EXPECT_GT(Lost(under), 0);
  EXPECT_EQ(Lost(under), Lost(beside));
  EXPECT_EQ(Lost(away), 0);
  Seconds(1.4f);  // the second cycle starts at point 3 and reaches point 4
  EXPECT_EQ(system.attackNum, 6);
  EXPECT_GT(Lost(away), 0);
}

using TsunamiTest = FamilyFixture;

int Waves(World& world) {
  int waves = 0;
  for (Object* root : world.Roots()) waves += root->Name() == "Lane(Clone)" && root->ActiveSelf();
  return waves;
}

/// Two lanes: the waves leave half a second apart, and the clock holds until the second has arrived.
TEST_F(TsunamiTest, WavesLeaveHalfASecondApartAndTheClockWaitsForTheLast) {
  auto& weapon = static_cast<TsunamiWeapon&>(Give("tsunami"));  // two lanes at level 1
  Frames(3);
  EXPECT_FALSE(weapon.isEndDuration);
  const std::vector<int>& picked = weapon.tsunamiSystem->LttoNums;
  ASSERT_EQ(picked.size(), 2u);
  EXPECT_NE(picked[0], picked[1]);
  Seconds(0.4f);
  EXPECT_EQ(Waves(world), 0);
  Seconds(0.2f);
  EXPECT_EQ(Waves(world), 1);
  Seconds(0.5f);
  EXPECT_EQ(Waves(world), 2);
  const float held = weapon.timer;
  Seconds(1);
  EXPECT_FLOAT_EQ(weapon.timer, held);  // a run under way holds the clock
  Seconds(6);
  EXPECT_EQ(Waves(world), 0);
  EXPECT_TRUE(weapon.isEndDuration);
}

/// A run with no wave to send opens the clock again instead of shutting it for good.
TEST_F(TsunamiTest, ARunWithNoWaveLeavesTheClockOpen) {
  auto& weapon = static_cast<TsunamiWeapon&>(Give("tsunami"));
  weapon.weaponStats.numberOfAttacks = 0;
  Frames(3);
  EXPECT_TRUE(weapon.isEndDuration);
  EXPECT_FALSE(weapon.tsunamiSystem->isTsunami);
  weapon.weaponStats.numberOfAttacks = 2;
  Seconds(3.2f);  // the next run comes on the cool-down and sends its waves
  EXPECT_EQ(weapon.tsunamiSystem->LttoNums.size(), 2u);
}

using HandedOverTest = FamilyFixture;

/// A fallen leader's weapons move under the next member: each new family goes on hurting the crowd there.
TEST_F(HandedOverTest, EveryNewWeaponGoesOnWorkingUnderItsNewCarrier) {
  stand->aim = {1, 0};
  for (const char* name : {"dual_pistols", "card_fan", "boomerang", "fireball", "chain_lightning", "rhino_stampede",
                           "spin_shield", "guided_missile", "icicle_ring", "tsunami"}) {
    WeaponBase& weapon = Give(name, 4);
    Seconds(1);
    Object& heir = world.Create("Heir");
    heir.SetPosition(member->Position() + glm::vec2{0.5f, 0});
    weapon.Owner().SetParent(&heir);
    weapon.SuccessionWeapon();
    std::vector<Enemy*> crowd;
    for (int i = 0; i < 12; ++i) {
      const float angle = float(i) * 0.5236f;
      Enemy& enemy = Spawn(100000);
      enemy.Owner().SetPosition(heir.Position() + glm::vec2{2.5f * std::cos(angle), 2.5f * std::sin(angle)});
      enemy.currentSpeed = 0.4f;
      crowd.push_back(&enemy);
    }
    Seconds(6);
    int dealt = 0;
    for (Enemy* enemy : crowd) {
      dealt += Lost(*enemy);
      enemy->Disappear();
    }
    EXPECT_GT(dealt, 300) << name;
    weapon.Owner().SetActive(false);
    world.Destroy(weapon.Owner());
    world.Destroy(heir);
    Frames(2);
  }
}

TEST(TestTsunami, MarksTheCornersOfTheViewAndPutsTheTargetOnItsLeftEdge) {
  World world;
  Object& eye = world.Create("Camera");
  eye.SetPosition({3, 1});
  eye.Add<Camera>().halfHeight = 8;
  TestTsunami& tester = world.Create("Tester").Add<TestTsunami>();
  tester.camera_ = *eye.Get<Camera>();
  tester.leftTop_Imgae = world.Create("LeftTop");
  tester.rightBottom_Imgae = world.Create("RightBottom");
  tester.target = world.Create("Target");
  tester.target->SetPosition({10, -2});
  tester.MarkView();
  const float halfWidth = 8 * 1080.0f / 1920.0f;
  EXPECT_EQ(tester.leftTop_Imgae->Position(), glm::vec2(3 - halfWidth, 9));
  EXPECT_EQ(tester.rightBottom_Imgae->Position(), glm::vec2(3 + halfWidth, -7));
  EXPECT_EQ(tester.target->Position(), glm::vec2(3 - halfWidth, -2));
  EXPECT_FLOAT_EQ(tester.Width(), 2 * halfWidth);
}

}  // namespace
}  // namespace ember::test
