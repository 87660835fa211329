/*
 * Gives team members a noting weapon through the shared fixture, steps the world frame by frame at
 * 60 frames a second, and checks the frames on which it fired and the stats it reports. The first
 * group follows the timer through cool-downs, upgrades, a closed gate and being switched off. The
 * second covers what a weapon takes from its data, its upgrade cards, the firing member's sheet
 * and the rivals' layer. Both groups use the same fixture under two names. Weapon data is shared
 * by the members, so what a test changes in it must be set before the weapon is given.
 */
#include <gtest/gtest.h>

#include "WeaponFixture.h"
#include "weapons/WeaponLayers.h"

namespace ember {
namespace {

using test::NotingWeapon;
using FiringClock = test::WeaponFixture;
using WeaponStatsOfASlot = test::WeaponFixture;

PassivePtr Rune(Passive kind, float value) {
  auto passive = std::make_shared<PassiveTool>();
  passive->passiveType = kind;
  passive->value = value;
  passive->applyPassiveType = UseAppleyPassive::UseRune;
  return passive;
}

TEST_F(FiringClock, FiresOnItsFirstFrameThenOncePerCooldownOfItsKind) {
  struct Case {
    float cooldown;
    bool basic;
    Passive kind;
    float value;
    size_t shotsInFiveSeconds;
  };
  const Case cases[] = {
      {2, false, Passive::None, 0, 3},                             // 0 s, 2 s, 4 s
      {2, false, Passive::SkillCollTimeDownPer, 0.5f, 5},          // a skill's cool-down halves
      {2, true, Passive::SkillCollTimeDownPer, 0.5f, 3},           // ... a basic weapon's doesn't
      {2, true, Passive::BasicAttackProjectileSpeedPer, 0.5f, 2},  // the basic factor lengthens it: 0 s, 3 s
      {0, false, Passive::None, 0, 300},                           // no cool-down: every frame
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cooldown + int(c.kind) * 10 + c.basic * 1000);
    // Passives stay on the sheet from row to row, so without this reset the halved skill cool-down
    // of one row would reach the next.
    Sheet(0).ResetDPS();
    if (c.kind != Passive::None) Sheet(0).ApplyPassive(Rune(c.kind, c.value));
    weapon.stats.cooldownTime = c.cooldown;
    NotingWeapon& shooter = Give(0);
    shooter.basic = c.basic;
    // The frame is read after the weapon is given but before any step, so a shot stamped start + 1
    // fell on the very first frame run.
    const uint64_t start = world.GetTime().frame;
    Run(300);
    EXPECT_EQ(shooter.shots.size(), c.shotsInFiveSeconds);
    ASSERT_FALSE(shooter.shots.empty());
    EXPECT_EQ(shooter.shots.front(), start + 1);
    // Stops this row's weapon from firing on beside the one the next row gives to the same slot.
    shooter.Owner().SetActive(false);
  }
}

TEST_F(FiringClock, ANewCooldownAppliesFromTheNextShot) {
  NotingWeapon& shooter = Give(0);
  Run(10);
  WeaponStats faster = weapon.stats;
  faster.cooldownTime = 0.5f;
  UpgradeData card = CardWith(faster, 2);
  card.weaponData = &weapon;
  members[0]->Get<WeaponManager>()->UpgradeWeapon(card);
  // With the first shot on frame 1, the old 2 s wait puts the second near frame 121 and the new
  // 0.5 s wait the third near 151. A fourth would come near 181, just past the 180 frames run.
  Run(170);  // to 3 s
  ASSERT_EQ(shooter.shots.size(), 3u);
  EXPECT_NEAR(double(shooter.shots[1] - shooter.shots[0]), 120, 1);  // the running wait is kept
  EXPECT_NEAR(double(shooter.shots[2] - shooter.shots[1]), 30, 1);
}

TEST_F(FiringClock, AClosedGateHoldsTheTimerAndASuccessionFiresAnyway) {
  NotingWeapon& shooter = Give(0);
  Run(30);  // fired once; 1.5 s left
  shooter.gateOpen = false;
  Run(300);
  EXPECT_EQ(shooter.shots.size(), 1u);
  EXPECT_NEAR(shooter.timer, 1.5f, 0.02f);

  shooter.SuccessionWeapon();  // a new leader took the weapon: it fires on the next frame
  Run(1);
  EXPECT_EQ(shooter.shots.size(), 2u);
  // The forced shot restarts the full cool-down instead of keeping the 1.5 s that were left, and
  // it uses up the succession flag, so it happens once.
  EXPECT_FLOAT_EQ(shooter.timer, 2);
  EXPECT_FALSE(shooter.isSuccession);

  shooter.timer = 0;
  shooter.gateOpen = true;
  Run(1);  // the gate opens on an expired timer: it fires in that frame
  EXPECT_EQ(shooter.shots.size(), 3u);
}

TEST_F(FiringClock, ASwitchedOffWeaponResumesWhereItStopped) {
  NotingWeapon& shooter = Give(0);
  const std::function<void(bool)> switches[] = {
      [&](bool on) { shooter.Owner().SetActive(on); },  // the container hidden at game over
      [&](bool on) { shooter.Owner().Parent()->SetActive(on); },
      [&](bool on) { shooter.SetEnabled(on); },
  };
  Run(1);  // the first shot
  for (size_t way = 0; way < std::size(switches); ++way) {
    SCOPED_TRACE(way);
    const size_t before = shooter.shots.size();
    // The wait is worked out from the live timer because each later round starts some frames after
    // a shot: 1.8 s left gives 108 - 60 = 48 frames.
    Run(int(shooter.timer * 60) - 60);  // 1 s left
    switches[way](false);
    Run(600);
    switches[way](true);
    // 50 frames are short of the remaining second, so a weapon that fired on being switched on, or
    // whose timer ran during the 600 frames off, fails here. The next 20 pass the mark.
    Run(50);
    EXPECT_EQ(shooter.shots.size(), before);
    Run(20);
    EXPECT_EQ(shooter.shots.size(), before + 1);  // one clock, not two
    Run(1);
  }
}

TEST_F(WeaponStatsOfASlot, GettersCombineTheWeaponsStatsWithTheFiringMembersSheet) {
  NotingWeapon& shooter = Give(0);
  // The weapon hangs on slot 0 but is fired by member 2, so the values below show that the getters
  // read the firing member's sheet, not the carrier's.
  shooter.firePlayer = members[2];
  Sheet(2).CharacterPassive(100, 0, 0, 1);
  Sheet(2).ApplyPassive(Rune(Passive::CriticalHitPer, -0.05f));  // no criticals
  Sheet(2).ApplyPassive(Rune(Passive::AttackRangePer, 0.5f));
  Sheet(2).ApplyPassive(Rune(Passive::DurationTimePer, 1.0f));
  shooter.damageBonus = 1.2f;
  shooter.rangeBonus = 2;
  shooter.countBonus = 1.5f;
  shooter.weaponStats.addDamagePercent = 0.5f;
  shooter.weaponStats.durationTimeAttack = 3;
  shooter.weaponStats.lifePercent = 0.25f;
  Run(1);
  const auto [damage, critical] = shooter.GetDamage();
  // 100 from the sheet x 1.2 bonus x (1 + 0.5) from the weapon's own share = 180.
  EXPECT_FLOAT_EQ(damage, 180);
  EXPECT_FALSE(critical);
  EXPECT_FLOAT_EQ(shooter.GetRange(), 2 * 1.5f * 4);
  EXPECT_FLOAT_EQ(shooter.GetDurationTimeAttack(), 6);
  // 3 attacks x 1.5 = 4.5, reported as the whole number 4.
  EXPECT_EQ(shooter.GetProjectileCount(), 4);
  EXPECT_FLOAT_EQ(shooter.GetLifeBuff(), 1.25f);

  shooter.firePlayer = world.Create("Stranger");  // no team position: position 0's sheet
  // The range drops from 12 to 8 because the 50% range passive lies on sheet 2 alone.
  EXPECT_FLOAT_EQ(shooter.GetRange(), 2 * 4);
}

TEST_F(WeaponStatsOfASlot, EachMemberGetsItsOwnCopyAndCardsReplaceTheStats) {
  NotingWeapon& first = Give(0);
  UpgradeData levelTwo = CardWith({0.1f, 1.5f, 1, 2, 0, 0, 0, 0}, 2);
  levelTwo.weaponData = &weapon;
  NotingWeapon& second = Give(1, &levelTwo);
  EXPECT_EQ(weapon.currentLevel, 2);
  EXPECT_EQ(second.weaponStats.numberOfAttacks, 3);  // a card only names the level; the stats come with Upgrade

  members[1]->Get<WeaponManager>()->UpgradeWeapon(levelTwo);
  members[1]->Get<WeaponManager>()->UpgradeWeapon(levelTwo);  // the same card twice changes nothing more
  EXPECT_EQ(second.weaponStats.numberOfAttacks, 1);
  EXPECT_FLOAT_EQ(second.weaponStats.cooldownTime, 1.5f);
  // The upgrade wrote only to the second member's copy; the first member's weapon and the shared
  // data keep their 3 attacks.
  EXPECT_EQ(first.weaponStats.numberOfAttacks, 3);
  EXPECT_EQ(weapon.stats.numberOfAttacks, 3);

  members[2]->Get<WeaponManager>()->UpgradeWeapon(levelTwo);  // holds no such weapon
  EXPECT_TRUE(members[2]->Get<WeaponManager>()->weapons.empty());
}

TEST_F(WeaponStatsOfASlot, AStartingWeaponComesOnTheMembersFirstFrame) {
  Object& late = world.Create("PlayerCharacter_1");
  // Kept inactive so that the starting weapon can be set before the member's first frame; a frame
  // run meanwhile must hand out nothing.
  late.SetActive(false);
  auto& manager = late.Add<WeaponManager>();
  manager.startingWeapon = &weapon;
  Run(1);
  EXPECT_TRUE(manager.weapons.empty());
  late.SetActive(true);
  Run(2);
  ASSERT_EQ(manager.weapons.size(), 1u);
  EXPECT_EQ(dynamic_cast<NotingWeapon&>(*manager.weapons[0]).shots.size(), 1u);
  EXPECT_EQ(manager.weapons[0]->Owner().Parent(), &late);
}

}  // namespace
}  // namespace ember

namespace ember {
namespace {

// The move reaches the whole tree under the weapon but changes only objects on the weapon layer:
// Trail keeps layer 3, while Spark beneath it still goes from 8 to 9. Our own weapon, made
// afterwards from the same prefab, stays on 8, so the prefab itself was not altered.
TEST_F(WeaponStatsOfASlot, TheRivalsWeaponsMoveToTheRivalsLayer) {
  WeaponLayers::weapon = 8;
  WeaponLayers::weaponEnemy = 9;
  Object& prefab = *weapon.weaponBasePrefab;
  prefab.SetLayer(8);
  Object& aside = prefab.Child("Trail");
  aside.SetLayer(3);
  aside.Child("Spark").SetLayer(8);
  // Must be set before the weapon is given: no frame runs before the checks, so the layers have to
  // change during the giving.
  Member(1).enemyPlayer = true;
  WeaponBase& rivals = Give(1);
  WeaponBase& ours = Give(0);
  EXPECT_EQ(rivals.Owner().Layer(), 9);
  EXPECT_EQ(rivals.Owner().Find("Trail")->Layer(), 3);
  EXPECT_EQ(rivals.Owner().Find("Trail/Spark")->Layer(), 9);
  EXPECT_EQ(ours.Owner().Layer(), 8);
  // These layer numbers are static and outlive the test, so they are cleared here to keep 8 and 9
  // from reaching later tests.
  WeaponLayers::weapon = WeaponLayers::weaponEnemy = -1;
}

}  // namespace
}  // namespace ember
