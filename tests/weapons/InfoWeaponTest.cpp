/*
 * Gives InfoWeapon four cards by hand, in a world without a battle, and checks that they fold into
 * one entry per weapon name whose final stats are the sum of each card's template stats.
 */
#include <gtest/gtest.h>

#include "weapons/InfoWeapon.h"
#include "weapons/WeaponData.h"

namespace ember {
namespace {

TEST(WeaponTally, EveryCardAddsItsTemplatesBaseStatsUnderItsWeaponName) {
  World world;
  InfoWeapon& tally = world.Create("Tally").Add<InfoWeapon>();
  WeaponData cross, twin;
  cross.stats = {0.5f, 2, 3, 4, 1, 0, 0, 0};
  twin.stats = {0.1f, 1, 1, 1, 0, 0, 0, 0};
  auto card = [](WeaponData& weapon, std::string name, int level) {
    auto made = std::make_shared<UpgradeData>();
    made->weaponData = &weapon;
    made->itemName = std::move(name);
    made->upgradeLevel = level;
    return made;
  };
  for (int level = 1; level <= 3; ++level) tally.AcquireCurrentWeapon(card(cross, "Cross", level));
  tally.AcquireCurrentWeapon(card(twin, "Cross", 1));  // another weapon under the same name shares the entry
  ASSERT_EQ(tally.currentUseWeapons.size(), 1u);
  const CurrentUseWeapon& entry = tally.currentUseWeapons[0];
  EXPECT_EQ(entry.acquireWeaponStatsList.size(), 4u);
  // Three Cross cards bring 2 each and the twin brings 1, which makes 7. The cards of levels 2 and
  // 3 add the same base value as level 1.
  EXPECT_FLOAT_EQ(entry.weaponFinalStat.cooltime, 3 * 2 + 1);
  EXPECT_EQ(entry.weaponFinalStat.numberOfAttacks, 3 * 3 + 1);
  EXPECT_FLOAT_EQ(entry.weaponFinalStat.rangeAttackPercent, 3 * 4 + 1);
}

}  // namespace
}  // namespace ember
