/*
 * Tests DPS, the sheet that sums up a member's bonuses. MakePassive builds a bonus, and applying
 * it adds its value to a field chosen by its kind and files it in a list chosen by its source. The
 * tests follow that path in, through removal and reset, and on to the final stats worked out from
 * the sums. Nearly all of them need just a sheet of their own. The damage roll also draws on the
 * shared random generator, which it seeds first.
 */
#include <gtest/gtest.h>

#include <functional>

#include "TeamFixture.h"
#include "battle/DPS.h"
#include "engine/util/Random.h"

namespace ember {
namespace {

// The key matters only where a test goes through InGamePassive, so the others leave it at 1.
PassivePtr MakePassive(Passive kind, float value, UseAppleyPassive source, int key = 1) {
  auto passive = std::make_shared<PassiveTool>();
  passive->keyNum = key;
  passive->passiveType = kind;
  passive->value = value;
  passive->applyPassiveType = source;
  return passive;
}

// The sources that own a list. None is left out, because a bonus without a source isn't filed at
// all.
constexpr UseAppleyPassive kSources[] = {UseAppleyPassive::UseRune,  UseAppleyPassive::UseCharacter,
                                         UseAppleyPassive::UseItem,  UseAppleyPassive::UseInGame,
                                         UseAppleyPassive::UseRelic, UseAppleyPassive::UseCharacterLevel};

// Must match the way the sheet files its bonuses. The default branch stands for UseCharacterLevel,
// so a source added to kSources needs a case of its own here, or it would be checked against the
// wrong list.
std::vector<PassivePtr>& ListOf(DPS& sheet, UseAppleyPassive source) {
  switch (source) {
    case UseAppleyPassive::UseRune: return sheet.applyRunePassiveList;
    case UseAppleyPassive::UseCharacter: return sheet.applyChrPassiveList;
    case UseAppleyPassive::UseItem: return sheet.applyItemPassiveList;
    case UseAppleyPassive::UseInGame: return sheet.applyInGamePassiveList;
    case UseAppleyPassive::UseRelic: return sheet.applyRelicPassiveList;
    default: return sheet.applyChrLevelPassiveList;
  }
}

TEST(StatSheet, EachSourceAddsToTheSumAndItsOwnListAndOnlyInGameBonusesStayOnRemoval) {
  for (UseAppleyPassive source : kSources) {
    SCOPED_TRACE(int(source));
    DPS sheet;
    const PassivePtr attack = MakePassive(Passive::AttackPower, 2.9f, source);
    sheet.ApplyPassive(attack);
    EXPECT_EQ(sheet.allAttackPower, 2);  // whole-number kinds add the truncated value
    ASSERT_EQ(ListOf(sheet, source).size(), 1u);
    // The bonus must be in its own list and in no other.
    for (UseAppleyPassive other : kSources)
      if (other != source) {
        EXPECT_TRUE(ListOf(sheet, other).empty());
      }
    // Removal has to cut 2.9 down to 2 just as adding did. Taking off the full value would leave
    // the sum below zero. In-game bonuses are the exception and keep their 2.
    sheet.RemovePassive(attack);
    EXPECT_EQ(sheet.allAttackPower, source == UseAppleyPassive::UseInGame ? 2 : 0);
  }
}

TEST(StatSheet, KindsLandInTheirFields) {
  // Each case reads its field through a function returning float, so that whole-number and
  // fractional fields fit in one table.
  struct Case {
    Passive kind;
    std::function<float(const DPS&)> field;
    float value;
    float expected;  // after the reset value
  };
  // Whole-number fields drop the fraction: 250.7 gives 250. The critical fields don't start at
  // zero: 0.05 + 0.1 gives 0.15 for the chance and 1 + 0.5 gives 1.5 for the damage.
  const Case cases[] = {
      {Passive::Hp, [](const DPS& s) { return float(s.allHp); }, 250.7f, 250},
      {Passive::MoveSpeed, [](const DPS& s) { return float(s.plus_MoveSpeed); }, 1.9f, 1},
      {Passive::HealPoint, [](const DPS& s) { return float(s.plus_HealPoint); }, 3.2f, 3},
      {Passive::BasicAttackProjectileSpeedPer, [](const DPS& s) { return s.plus_BasicAttackProjectileSpeedPer; }, 0.2f,
       0.2f},
      {Passive::CriticalHitPer, [](const DPS& s) { return s.allCriticalHitPercent; }, 0.1f, 0.15f},
      {Passive::CriticalHitDamagePer, [](const DPS& s) { return s.allCriticalHitDamage; }, 0.5f, 1.5f},
      {Passive::MoreProjectilePer, [](const DPS& s) { return s.allMoreProjectilePer; }, 0.3f, 0.3f},
      {Passive::MeteorCountPassive, [](const DPS& s) { return s.plus_MeteorCountMorePer; }, 0.4f, 0.4f},
      {Passive::EnergyUpPer, [](const DPS& s) { return s.plus_EnergyUpPer; }, 0.1f, 0.1f},
      {Passive::AttackRangePer, [](const DPS& s) { return s.plus_AttackRangePer; }, 0.25f, 0.25f},
      {Passive::EquipmentAttackSpeedPer, [](const DPS& s) { return s.allEquipmentAttackSpeedPer; }, 0.3f, 0.3f},
      {Passive::TrumpCardAttackPer, [](const DPS& s) { return s.plus_TrumpCardAttackPer; }, 0.2f, 0.2f},
      {Passive::RhinocerosMorePer, [](const DPS& s) { return s.plus_RhinocerosMorePer; }, 0.6f, 0.6f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.kind));
    // A new sheet for each case, so no bonus carries over into the next one.
    DPS sheet;
    sheet.ApplyPassive(MakePassive(c.kind, c.value, UseAppleyPassive::UseRelic));
    EXPECT_FLOAT_EQ(c.field(sheet), c.expected);
  }
}

TEST(StatSheet, FinalStatsFromTheSums) {
  DPS sheet;
  // Sets the base of 100 attack, 40 defense and 1000 HP that the percentages below work on.
  sheet.CharacterPassive(100, 40, 1000, 1);
  sheet.ApplyPassive(MakePassive(Passive::HpPer, 0.1f, UseAppleyPassive::UseRune));
  sheet.ApplyPassive(MakePassive(Passive::DefensePer, 0.25f, UseAppleyPassive::UseRelic));
  sheet.ApplyPassive(MakePassive(Passive::AttackPowerPer, 0.5f, UseAppleyPassive::UseCharacterLevel));
  // Each percentage scales its own base: 1000 x 1.1 = 1100 HP, 40 x 1.25 = 50 defense and 100 x
  // 1.5 = 150 attack.
  EXPECT_EQ(sheet.DPS_Hp(), 1100);
  EXPECT_EQ(sheet.DPS_Defense(), 50);
  EXPECT_EQ(sheet.DPS_AllAttackPoint(), 150);
  EXPECT_FLOAT_EQ(sheet.finalDamage_NotHitDamage, 150);
  // A critical hit adds the critical damage on top of the normal hit. With the starting value of 1
  // that doubles 150 to 300.
  EXPECT_FLOAT_EQ(sheet.finalDamage_HitDamage, 300);
  // The defense of 50 plus 110, which equals a tenth of the 1100 HP.
  EXPECT_FLOAT_EQ(sheet.absoluteDefense, 50 + 110);

  // Cool-down factors: the skill factor never goes below zero, the basic one grows with its passive.
  struct Case {
    float skillDown, expected;
  };
  // The factor is 1 minus the bonus, so 0.3 leaves 0.7 and exactly 1 leaves 0. At 1.2 the result
  // would be -0.2, and the sheet returns 0.01 in its place.
  for (Case c : {Case{0.3f, 0.7f}, Case{1.0f, 0.0f}, Case{1.2f, 0.01f}}) {
    DPS cooled;
    cooled.ApplyPassive(MakePassive(Passive::SkillCollTimeDownPer, c.skillDown, UseAppleyPassive::UseRune));
    EXPECT_FLOAT_EQ(cooled.DPS_AttackCoolTime(), c.expected) << c.skillDown;
  }
  // This bonus is added to 1 instead of being taken off, hence 1.2. The sheet is the one from
  // above, whose other bonuses must not affect the result.
  sheet.ApplyPassive(MakePassive(Passive::BasicAttackProjectileSpeedPer, 0.2f, UseAppleyPassive::UseRune));
  EXPECT_FLOAT_EQ(sheet.DPS_BasicAttackCoolTime(), 1.2f);
}

TEST(StatSheet, DamageRollIsCriticalAboutOneTimeInTwenty) {
  // The roll uses the shared generator. A fixed seed gives the same 4000 rolls whichever tests ran
  // before.
  Random::Shared().Seed(7);
  DPS sheet;
  sheet.CharacterPassive(100, 0, 0, 1);
  int criticals = 0;
  for (int i = 0; i < 4000; ++i) {
    const auto [damage, critical] = sheet.DPS_MiddleDamage();
    EXPECT_EQ(damage, critical ? 200 : 100);
    criticals += critical;
  }
  // A chance of 0.05 over 4000 rolls gives 200 on average, with a standard deviation of about 14.
  // A margin of 50 is wide enough for chance and still catches a wrong rate.
  EXPECT_NEAR(criticals, 200, 50);
}

TEST(StatSheet, RemovingPercentagesCleansFloatLeftovers) {
  struct Case {
    float taken, left;
  };
  // Taking 0.27 from 0.3 leaves 0.03, which the sheet treats as a leftover and sets to zero. The
  // 0.1 left by the second case is a real bonus and must stay.
  for (Case c : {Case{0.27f, 0.0f}, Case{0.2f, 0.1f}}) {
    DPS sheet;
    sheet.ApplyPassive(MakePassive(Passive::AttackPowerPer, 0.3f, UseAppleyPassive::UseRune));
    // The bonus removed is a different object from the one applied, so the amount taken off comes
    // from the value passed in.
    sheet.RemovePassive(MakePassive(Passive::AttackPowerPer, c.taken, UseAppleyPassive::UseRune));
    EXPECT_NEAR(sheet.allAddAttackPerPower, c.left, 1e-6f) << c.taken;
  }
}

TEST(StatSheet, PassivesWithoutAKindAreRefusedAndLeaveTheSheetAlone) {
  DPS sheet;
  EXPECT_THROW(sheet.ApplyPassive(MakePassive(Passive::None, 5, UseAppleyPassive::UseRelic)), std::invalid_argument);
  // The refusal must come before the bonus is filed. Otherwise the list would hold an entry that
  // added nothing to the sums.
  EXPECT_TRUE(sheet.applyRelicPassiveList.empty());
  EXPECT_THROW(sheet.ReturnDataPassive(0), std::invalid_argument);
  sheet.ApplyPassive(MakePassive(Passive::Hp, 5, UseAppleyPassive::None));  // no source: nothing happens
  EXPECT_EQ(sheet.allHp, 0);
}

TEST(StatSheet, InformationScreenKeysSkipTheAttackSpeedBonus) {
  DPS sheet;
  sheet.ApplyPassive(MakePassive(Passive::TrumpCardAttackPer, 0.15f, UseAppleyPassive::UseRune));
  sheet.ApplyPassive(MakePassive(Passive::MoveSpeed, 3, UseAppleyPassive::UseRune));
  // The values come back as text without padding: a fraction keeps its digits and a whole number
  // has no decimal point.
  EXPECT_EQ(sheet.ReturnDataPassive(54), "0.15");
  EXPECT_EQ(sheet.ReturnDataPassive(18), "3");
  // Unlike key 0, which throws, these two keys give a fixed text.
  EXPECT_EQ(sheet.ReturnDataPassive(52), "99999");
  EXPECT_EQ(sheet.ReturnDataPassive(64), "99999");
}

TEST(StatSheet, ALaterLevelOfAnItemAddsItsStepAndTakesOverTheFirstEntry) {
  DPS sheet;
  sheet.InGamePassive(MakePassive(Passive::MoveSpeedPer, 0.1f, UseAppleyPassive::UseInGame, 19));
  sheet.InGamePassive(MakePassive(Passive::MoveSpeedPer, 0.05f, UseAppleyPassive::UseInGame, 19));
  // The second call adds its step to the sum: 0.1 + 0.05 = 0.15.
  EXPECT_FLOAT_EQ(sheet.plus_MoveSpeedPer, 0.15f);
  ASSERT_EQ(sheet.applyInGamePassiveList.size(), 2u);
  // The first entry now shows the later value and no longer 0.1, so the total can't be worked out
  // again from the list. Only the field holds it.
  EXPECT_FLOAT_EQ(sheet.applyInGamePassiveList[0]->value, 0.05f);
}

TEST(StatSheet, ResetEmptiesListsAndRestoresCriticalDefaults) {
  DPS sheet;
  sheet.CharacterPassive(10, 10, 10, 1);
  sheet.ApplyPassive(MakePassive(Passive::CriticalHitPer, 0.2f, UseAppleyPassive::UseRelic));
  sheet.ResetDPS();
  EXPECT_EQ(sheet.allHp, 0);
  // The critical fields go back to 0.05 and 1, not to zero. After a reset to zero a sheet would
  // have no critical hits until a bonus was applied.
  EXPECT_FLOAT_EQ(sheet.allCriticalHitPercent, 0.05f);
  EXPECT_FLOAT_EQ(sheet.allCriticalHitDamage, 1);
  EXPECT_TRUE(sheet.applyChrPassiveList.empty());
  EXPECT_TRUE(sheet.applyRelicPassiveList.empty());
}

}  // namespace
}  // namespace ember
