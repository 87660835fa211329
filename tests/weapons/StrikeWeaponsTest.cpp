#include <cmath>

#include "FamilyFixture.h"
#include "weapons/launcher/SurfaceToAirWeapon.h"
#include "weapons/strike/ChargeStrikeWeapon.h"
#include "weapons/volleys/StrikeSpawners.h"

namespace ember::test {
namespace {

using ChargeStrikes = FamilyFixture;

/// A ring of eight walkers round the carrier: after one cool-down of charge and one attack duration of
/// gathering, six of them are struck at once, and the other two not at all.
TEST_F(ChargeStrikes, AChargedStrikeFallsOnSixGatheredEnemiesAfterCoolDownAndDuration) {
  for (const char* name : {"ice_pick", "meteor"}) {
    SCOPED_TRACE(name);
    auto& weapon = static_cast<ChargeStrikeWeapon&>(Give(name));
    weapon.weaponStats.cooldownTime = 2;
    weapon.weaponStats.durationTimeAttack = 0.5f;
    weapon.weaponStats.range = 3;
    std::vector<Enemy*> ring;
    for (int i = 0; i < 8; ++i) {
      const float angle = float(i) * 0.785398f;
      ring.push_back(&StillEnemy({2.2f * std::cos(angle), 2.2f * std::sin(angle)}));
      ring.back()->currentSpeed = 0.05f;
    }
    const auto struck = [&] {
      int count = 0;
      for (Enemy* enemy : ring) count += Lost(*enemy) > 0;
      return count;
    };
    Seconds(2.4f);
    EXPECT_EQ(struck(), 0) << "still charging or gathering";
    EXPECT_TRUE(weapon.triggerSpawnWeapon->Owner().ActiveSelf());
    Seconds(1.1f);
    EXPECT_EQ(struck(), 6);
    EXPECT_FALSE(weapon.triggerSpawnWeapon->Owner().ActiveSelf()) << "charging again";
    EXPECT_LT(weapon.coolTimeCurrentTimer, 1.1f);
    for (Enemy* enemy : ring) enemy->Disappear();
    TakeAway(weapon);
  }
}

/// The meteor strike's damage is its first card's damage share times the cross blade's attack passive, and
/// its area follows the cross blade's range passive; the ice pick takes neither.
TEST_F(ChargeStrikes, TheMeteorStrikeGrowsWithTheCrossBladesPassivesAndItsFirstCard) {
  DPS& sheet = holder->SheetAt(0);
  sheet.allCriticalHitPercent = 0;  // one roll is then the plain damage
  struct Case {
    const char* name;
    float damage, range;  // over the plain sheet's damage and range, with both passives at 50%
  };
  for (const Case& c : std::vector<Case>{{"meteor", 1.0f * 1.5f, 1.5f}, {"ice_pick", 1, 1}}) {
    WeaponBase& weapon = Give(c.name);
    Frames(1);
    const float plainDamage = weapon.GetDamage().first, plainRange = weapon.GetRange();
    sheet.plus_CrossAttackPer = sheet.plus_CrossRangePer = 0.5f;
    EXPECT_NEAR(weapon.GetDamage().first / plainDamage, c.damage, 1e-3f) << c.name;
    EXPECT_NEAR(weapon.GetRange() / plainRange, c.range, 1e-3f) << c.name;
    sheet.plus_CrossAttackPer = sheet.plus_CrossRangePer = 0;
  }
  WeaponBase& meteor = Give("meteor");
  Frames(1);
  const float share = meteor.weaponData->stats.addDamagePercent;
  ASSERT_GT(share, 0) << "a first card without a damage share would make every meteor harmless";
  EXPECT_NEAR(meteor.GetDamage().first,
              float(sheet.DPS_MiddleDamage().first) * share * (1 + meteor.weaponStats.addDamagePercent), 1.0f);
}

/// Two different ranges one after the other: the area is its first size times the latest range, not the
/// product of both.
TEST_F(ChargeStrikes, TheMeteorAreaScalesFromItsFirstSize) {
  auto& weapon = static_cast<MeteorWeapon&>(Give("meteor"));
  Frames(2);
  const glm::vec2 first = glm::vec2(weapon.center1->LocalScale());
  for (float range : {2.0f, 3.0f, 3.0f, 1.5f}) {
    weapon.weaponStats.range = range;
    weapon.UpadeteRange();
    EXPECT_NEAR(weapon.center1->LocalScale().x, first.x * range, 1e-4f) << range;
    EXPECT_NEAR(weapon.center1->LocalScale().y, first.y * range, 1e-4f) << range;
  }
}

using SkyLauncher = FamilyFixture;

/// Walkers that come into the circle one after another from four sides: a volley of three serves the first
/// three, the fourth gets nothing until the pause is over, when the circle counts it as coming in anew.
TEST_F(SkyLauncher, AVolleyServesItsCountAndTheRestWaitForThePause) {
  auto& weapon = static_cast<SurfaceToAirWeapon&>(Give("sam_launcher"));  // a 2 s pause
  weapon.weaponStats.numberOfAttacks = 3;
  weapon.weaponStats.range = 3;
  weapon.weaponStats.cooldownTime = 30;
  Seconds(2.2f);  // the first pause, counted from creation, is over
  SurfaceToAirSystem& system = *weapon.surfaceToAirSystem;
  std::vector<Enemy*> comers;
  const glm::vec2 sides[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
  const float distances[] = {4.5f, 5, 5.5f, 7.5f};
  for (int i = 0; i < 4; ++i) {
    comers.push_back(&StillEnemy(distances[i] * sides[i]));
    comers.back()->currentSpeed = 2.5f;
  }
  Seconds(2);
  for (int i = 0; i < 3; ++i) EXPECT_GT(Lost(*comers[size_t(i)]), 0) << i;
  EXPECT_FALSE(system.isFire);
  EXPECT_EQ(Lost(*comers[3]), 0);
  Seconds(2.2f);
  EXPECT_GT(Lost(*comers[3]), 0) << "served after the pause";
}

/// More enemies at once than the ten missiles made at first: the pool grows, every one of them is served.
TEST_F(SkyLauncher, AVolleyLargerThanThePoolGrowsIt) {
  auto& weapon = static_cast<SurfaceToAirWeapon&>(Give("sam_launcher"));
  weapon.weaponStats.numberOfAttacks = 14;
  weapon.weaponStats.range = 3;
  Seconds(1.2f);
  std::vector<Enemy*> crowd;
  for (int i = 0; i < 14; ++i) {
    const float angle = float(i) * 0.4488f;
    crowd.push_back(&StillEnemy({4 * std::cos(angle), 4 * std::sin(angle)}));
    crowd.back()->currentSpeed = 1.5f;
  }
  Seconds(2.5f);
  EXPECT_EQ(weapon.surfaceToAirSystem->effectPool.size(), 14u);
  for (Enemy* enemy : crowd) EXPECT_GT(Lost(*enemy), 0);
}

/// A missile whose target is gone flies on to where it last saw it and bursts there.
TEST_F(SkyLauncher, AMissileWhoseTargetIsGoneBurstsWhereItLastWas) {
  auto& weapon = static_cast<SurfaceToAirWeapon&>(Give("sam_launcher"));
  weapon.weaponStats.range = 3;
  Seconds(1.2f);
  Enemy& target = StillEnemy({4, 0});
  target.currentSpeed = 1.5f;
  SurfaceToAirParticle* missile = nullptr;
  for (int frame = 0; frame < 120 && !missile; ++frame) {
    Frames(1);
    for (const Ref<SurfaceToAirParticle>& listed : weapon.surfaceToAirSystem->effectPool)
      if (listed->isFireMissile) missile = listed.Get();
  }
  ASSERT_NE(missile, nullptr);
  const glm::vec2 last = target.Position();
  world.Destroy(target.Owner());
  Frames(1);
  Seconds(1.5f);
  EXPECT_FALSE(missile->Owner().ActiveSelf());
  int bursts = 0;
  for (Object* root : world.Roots())
    if (root->Name() == "Burst(Clone)") {
      ++bursts;
      EXPECT_LT(glm::length(root->Position() - last), 0.5f);
    }
  EXPECT_EQ(bursts, 1);
}

}  // namespace
}  // namespace ember::test
