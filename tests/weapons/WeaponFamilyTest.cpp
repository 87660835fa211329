#include <cmath>

#include "FamilyFixture.h"
#include "weapons/basic/VolleyWeapon.h"
#include "weapons/explosion/RocketBoom.h"
#include "weapons/rocket/RocketWeapon.h"

namespace ember::test {
namespace {

using FamilyTest = FamilyFixture;

TEST(VolleyWeapon, ShotsStandEvenlyAcrossTheLine) {
  const std::vector<float> four = {-0.75f, -0.25f, 0.25f, 0.75f};
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(VolleyWeapon::OffsetOf(i, 4, 0.5f), four[size_t(i)]);
  EXPECT_FLOAT_EQ(VolleyWeapon::OffsetOf(0, 1, 0.5f), 0);
  EXPECT_FLOAT_EQ(VolleyWeapon::OffsetOf(2, 3, 0.5f), 0.5f);
}

TEST_F(FamilyTest, AnExplosionHitsEveryShownEnemyWithinHalfTheRange) {
  WeaponBase& launcher = Give("rocket_launcher");  // range 2.6 at level 1
  Frames(1);
  Enemy& near = StillEnemy({11, 0});
  Enemy& far = StillEnemy({12.6f, 0});
  Enemy& hidden = StillEnemy({10.5f, 0});
  hidden.visual->SetActive(false);
  Object& blast = world.Create("Blast");
  blast.SetPosition({10, 0});
  blast.Add<RocketBoom>().weapon = launcher;
  blast.Get<RocketBoom>()->Boom();
  EXPECT_GT(Lost(near), 100);  // attack 100 times 1.2
  EXPECT_EQ(Lost(far), 0);
  EXPECT_EQ(Lost(hidden), 0);
  EXPECT_EQ(stand->numberColors, (std::vector<platform::Color>{{1, 0, 0, 1}}));
}

TEST_F(FamilyTest, TheLauncherShootsTheNearestEnemyAndExplodesOncePerFlight) {
  Give("rocket_launcher");
  // Walking, as enemies do: a body at rest sleeps, and a sleeping body meets no new area.
  Enemy& target = StillEnemy({3, 0});
  Enemy& other = StillEnemy({6, 2});
  target.currentSpeed = other.currentSpeed = 0.2f;
  Seconds(2.2f);  // the first shot, at once, finds no enemy listed yet; the second comes at 1.5 s
  const auto& colors = stand->numberColors;
  ASSERT_GE(colors.size(), 2u);
  EXPECT_EQ(std::count(colors.begin(), colors.end(), platform::Color::White()), 1);  // the direct hit
  EXPECT_GE(std::count(colors.begin(), colors.end(), platform::Color{1, 0, 0, 1}), 1);
  EXPECT_GT(Lost(target), 200);
}

TEST_F(FamilyTest, WithNoTargetAndNoAimTheRocketFliesTheWayItsArtFaces) {
  auto& launcher = static_cast<RocketWeapon&>(Give("rocket_launcher"));
  Seconds(0.3f);
  RocketSystem& system = *launcher.rocketSystem;
  ASSERT_EQ(system.attacks.size(), 1u);
  EXPECT_LT(system.attacks[0]->Position().x, -1);
  EXPECT_NEAR(system.attacks[0]->Position().y, 0, 1e-3f);
}

TEST_F(FamilyTest, AfterAnExplosionTheRocketReturnsToItsPool) {
  auto& launcher = static_cast<RocketWeapon&>(Give("rocket_launcher"));
  StillEnemy({3, 0});
  Seconds(6);
  EXPECT_LE(launcher.rocketSystem->attacks.size(), 2u);  // four shots, never more than two rockets out at once
}

TEST_F(FamilyTest, VolleysAndTheirBlastsAreReusedShotAfterShot) {
  stand->aim = {1, 0};
  Give("rocket_fire", 8);
  for (int i = 0; i < 12; ++i) StillEnemy({-2.0f - float(i % 4), float(i / 4) - 1}).currentSpeed = 0.3f;
  Seconds(12);
  int volleys = 0, blasts = 0;
  for (Object* root : world.Roots()) {
    volleys += root->Name() == "Volley(Clone)";
    blasts += root->Name() == "Blast(Clone)";
  }
  EXPECT_GE(volleys, 1);
  EXPECT_LE(volleys, 2);  // ten shots, never more than two in the air
  EXPECT_GE(blasts, 1);
  EXPECT_LE(blasts, 12);
}

TEST_F(FamilyTest, TheWhipsClockRunsButItsShotMakesNothing) {
  Object& shell = world.Create("Whip");
  shell.SetActive(false);
  shell.Add<WhipWeapon>();
  WeaponData whip;
  whip.Name = "whip";
  whip.stats.cooldownTime = 0.5f;
  whip.weaponBasePrefab = shell;
  WeaponBase& weapon = *arsenal->AddWeapon(whip);
  const size_t objects = world.ObjectCount();
  float lowest = 1;
  for (int frame = 0; frame < 120; ++frame) {
    world.Tick();
    lowest = std::min(lowest, weapon.timer);
  }
  EXPECT_LT(lowest, 0.05f);  // it came round to a shot
  EXPECT_GT(weapon.timer, 0);
  EXPECT_EQ(world.ObjectCount(), objects);
}

/// Every weapon against the same crowd, walking in from all sides, at its first and its last level.
TEST_F(FamilyTest, EveryWeaponDoesItsJobAndIsStrongerAtItsLastLevel) {
  stand->aim = {1, 0};  // shots without a target fly left
  for (const char* name : {"basic_shot", "rocket_fire", "rocket_launcher", "dual_pistols", "card_fan", "boomerang",
                           "fireball", "chain_lightning", "rhino_stampede", "spin_shield", "guided_missile",
                           "icicle_ring", "tsunami", "throwing_ball", "throwing_shuriken", "bomb_monster"}) {
    int dealt[2] = {0, 0};
    for (int pass = 0; pass < 2; ++pass) {
      const int level = pass == 0 ? 1 : 8;
      WeaponBase& weapon = Give(name, level);
      std::vector<Enemy*> crowd;
      for (int i = 0; i < 16; ++i) {
        const float angle = float(i) * 0.3927f;
        Enemy& enemy = Spawn(100000);
        enemy.Owner().SetPosition({7 * std::cos(angle), 7 * std::sin(angle)});
        enemy.currentSpeed = 0.6f;
        crowd.push_back(&enemy);
      }
      Seconds(10);
      for (Enemy* enemy : crowd) {
        dealt[pass] += Lost(*enemy);
        enemy->Disappear();
      }
      TakeAway(weapon);
    }
    std::cout << name << ": damage per second against 16 walkers, level 1 " << dealt[0] / 10 << ", level 8 "
              << dealt[1] / 10 << "\n";
    EXPECT_GT(dealt[0], 1000) << name;  // every hit carries the attack, not the minimum of 1
    EXPECT_GT(dealt[1], dealt[0] * 3 / 2) << name;
  }
}

}  // namespace
}  // namespace ember::test
