/*
 * Checks how the level codes of heroes turn into passives and weapons for a team. SetUp builds two
 * weapon kinds, points the weapon card search at them and reads the hero rows. Play then reads a
 * team with its levels and starts the levelling, and the tests look at the stat sheets and the
 * members' weapon managers. A hero at level N has the first N - 1 codes of its list, or all of
 * them if the list is shorter.
 */
#include <gtest/gtest.h>

#include "../weapons/WeaponFixture.h"
#include "battle/CharacterUpgradeHolder.h"

namespace ember {
namespace {

struct HeroRow {
  std::string objName, chrName, chrNum, weaponSkillCode;
  // Each entry is a key and a value joined by an underscore: 6_0.1 adds 0.1 under passive key 6,
  // while 1002_2 gives weapon 1002 at card level 2.
  std::vector<std::string> levelCodeList;
};

/// Hero 5 ("hero_5") with two passive perks (keys 6 and 7: more HP, more projectiles) and two weapon perks;
/// hero 3 with one defense perk.
class HeroPerks : public test::WeaponFixture {
protected:
  CharacterUpgradeHolder* perks = nullptr;
  std::vector<HeroRow> heroes = {
      {"hero_3", "Archer", "3", "1001_1", {"3_40"}},
      {"hero_5", "Knight", "5", "1001_1", {"6_0.1", "1002_2", "7_0.05", "1003_1"}},
  };
  std::vector<std::shared_ptr<WeaponData>> table;  // codes 1002 and 1003, eight cards each

  void SetUp() override {
    WeaponFixture::SetUp();
    perks = &world.Create("CharacterUpgradeHolder").Add<CharacterUpgradeHolder>();
    for (int code : {1002, 1003}) {
      auto made = std::make_shared<WeaponData>(weapon);
      made->serverCode = code;
      for (int lv = 1; lv <= 8; ++lv) {
        auto card = std::make_shared<UpgradeData>();
        card->weaponData = made.get();
        card->upgradeLevel = lv;
        card->weaponUpgradeStats = weapon.stats;
        // The number of attacks equals the card's level, so a test can tell from a weapon's stats
        // which card was applied.
        card->weaponUpgradeStats.numberOfAttacks = lv;
        made->upgrades.push_back(card);
      }
      table.push_back(made);
    }
    // The level is checked before it becomes the index lv - 1. An unlisted code or a level outside
    // 1 to 8 gives null.
    perks->characterLevelCodeSearch.weaponCardOf = [this](int code, int lv) -> CardPtr {
      for (auto& entry : table)
        if (entry->serverCode == code && lv >= 1 && lv <= 8) return entry->upgrades[size_t(lv - 1)];
      return nullptr;
    };
    perks->ReadCharacterInfo(heroes);
  }

  // Levels go by team position and not by hero, so one hero can stand twice in a team at different
  // levels.
  void Play(std::vector<std::string> team, std::array<std::string, 3> levels, bool opponentMode = false) {
    perks->ReadAttackTeamCharacter(heroes, std::move(team), levels, opponentMode);
    perks->StartCharacterLeveling(*holder, *battle);
  }
  // Null means no weapon or more than one, so a result that isn't null proves that exactly one is
  // held.
  const WeaponBase* OnlyWeapon(int slot) {
    const auto& held = members[size_t(slot)]->Get<WeaponManager>()->weapons;
    return held.size() == 1 ? held[0].Get() : nullptr;
  }
};

TEST_F(HeroPerks, UnlockedPassivesApplyAndTheLastUnlockedWeaponComesAtItsLevel) {
  struct Case {
    float moreProjectile;  // key 7
    int weaponCode;
    int weaponLevel;
  };
  // At level 3 the codes 6_0.1 and 1002_2 count. At level 5 all four do, and 1003_1, the later
  // weapon, takes the place of 1002_2.
  const Case cases[] = {{0, 1002, 2}, {0.05f, 1003, 1}};  // the hero at level 3, then at level 5
  Play({"hero_5", "hero_5"}, {"3", "5", "1"});
  for (int slot = 0; slot < 2; ++slot) {
    SCOPED_TRACE(slot);
    const Case& c = cases[slot];
    EXPECT_FLOAT_EQ(Sheet(slot).allAddHpPer, 0.1f);
    EXPECT_FLOAT_EQ(Sheet(slot).allMoreProjectilePer, c.moreProjectile);
    const WeaponBase* weapon = OnlyWeapon(slot);
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->weaponData->serverCode, c.weaponCode);
    EXPECT_EQ(weapon->weaponStats.numberOfAttacks, c.weaponLevel);
  }
  EXPECT_EQ(perks->currentAttackApplySpotList[1].weaponTopLevel.SkillCodeKey, "1003");
}

TEST_F(HeroPerks, GapsInTheTeamCloseUpAndALevelBeyondThePerksGivesWhatThereIs) {
  // The empty position is dropped, and hero 5 moves up to index 1 with the level of its own
  // position, 9, not the 1 that stood second.
  Play({"hero_3", "", "hero_5"}, {"1", "1", "9"});  // hero 5 at level 9 has only four perks
  ASSERT_EQ(perks->currentAttackApplySpotList.size(), 2u);
  EXPECT_EQ(perks->currentAttackApplySpotList[1].CharacterKey, "5");
  EXPECT_EQ(perks->currentAttackApplySpotList[1].characterLevelCodesList.size(), 4u);
  EXPECT_EQ(Sheet(0).allDefense, 0);  // hero 3 at level 1: no perks yet
  EXPECT_FLOAT_EQ(Sheet(1).allAddHpPer, 0.1f);
  ASSERT_NE(OnlyWeapon(1), nullptr);
  EXPECT_EQ(OnlyWeapon(1)->weaponData->serverCode, 1003);
}

TEST_F(HeroPerks, InTheOpponentModeOnlyTheFirstPositionPlays) {
  Play({"hero_3", "hero_5"}, {"2", "5", "1"}, true);
  ASSERT_EQ(perks->currentAttackApplySpotList.size(), 1u);
  EXPECT_EQ(Sheet(0).allDefense, 40);
  EXPECT_EQ(OnlyWeapon(1), nullptr);
}

TEST_F(HeroPerks, AnUnknownWeaponCodeGivesNoWeapon) {
  heroes[1].levelCodeList = {"9999_1"};
  perks->ReadCharacterInfo(heroes);
  // Level 2 is needed for the single code to count; at level 1 the member would have no weapon
  // whatever the code.
  Play({"hero_5"}, {"2", "1", "1"});
  EXPECT_TRUE(members[0]->Get<WeaponManager>()->weapons.empty());
}

}  // namespace
}  // namespace ember
