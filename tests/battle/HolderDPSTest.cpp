/*
 * Checks how passives reach the stat sheets of the team: runes and relics go to every sheet, while
 * a hero's perk or an in-game bonus goes to one. All of them work with the holder's one catalogue,
 * so a value written into an entry changes what a later rune gives. Some passives must also reach
 * the member itself, as maximum HP, regeneration or pick-up range.
 */
#include <gtest/gtest.h>

#include "TeamFixture.h"
#include "battle/PassiveItems.h"

namespace ember {
namespace {

using test::TeamFixture;
using StatHolder = TeamFixture;

TEST_F(StatHolder, RunesGoToEverySheetAndRelicsOutsideTheCatalogueRangeDoNothing) {
  holder->FindKeyRunePassive(int(Passive::Hp));
  holder->FindKeyRunePassive(int(Passive::MoveSpeedPer));
  holder->FindKeyRunePassive(int(Passive::MoveSpeedPer));  // the same rune twice counts twice
  // The arguments are key, value and the code found again as specialCode. Keys 0 and 1000 must
  // leave no trace, so each sheet ends up with one relic.
  holder->FindKeyRelicPassive(0, 50, 9);
  holder->FindKeyRelicPassive(1000, 50, 9);
  holder->FindKeyRelicPassive(int(Passive::Defense), 12, 9);
  for (int slot = 0; slot < HolderDPS::kSlots; ++slot) {
    EXPECT_FLOAT_EQ(Sheet(slot).plus_MoveSpeedPer, 0.2f);
    EXPECT_EQ(Sheet(slot).allDefense, 12);
    EXPECT_EQ(Sheet(slot).applyRelicPassiveList.size(), 1u);
    EXPECT_EQ(Sheet(slot).applyRelicPassiveList[0]->specialCode, 9);
    EXPECT_FLOAT_EQ(Sheet(slot).ReturnValueRuneList(int(Passive::MoveSpeedPer)), 0.2f);
  }
  holder->FindKeyRunePassive(999);  // no catalogue entry: a passive of no source, which changes nothing
  // Still the three runes from the start of the test: one Hp and two MoveSpeedPer.
  EXPECT_EQ(Sheet(0).applyRunePassiveList.size(), 3u);
}

TEST_F(StatHolder, AHeroLevelPerkWritesItsValueBackForLaterRunes) {
  holder->SetApplyCharacterLevelDPS(0, 7, 0.2f);
  EXPECT_FLOAT_EQ(holder->CatalogueEntry(7)->value, 0.2f);
  EXPECT_EQ(Sheet(0).applyChrLevelPassiveList.size(), 1u);
  holder->FindKeyRunePassive(7);
  // The rune gives the 0.2 that the perk left in the catalogue. Sheet 1 has only that, while sheet
  // 0 has it on top of its own perk: 0.2 + 0.2.
  EXPECT_FLOAT_EQ(Sheet(1).allMoreProjectilePer, 0.2f);
  EXPECT_FLOAT_EQ(Sheet(0).allMoreProjectilePer, 0.4f);
}

TEST_F(StatHolder, AnItemBonusLeavesTheCatalogueAsTheRunesNeedIt) {
  holder->SetInGamePassiveApplyCharacterDPS(int(Passive::MoveSpeedPer), 0.3f, true, Sheet(0));
  // Unlike a hero's perk, the bonus must leave neither its value nor its source in the entry.
  // Otherwise the next rune would give 0.3, and removing runes would pass it over.
  const PassiveTool& entry = *holder->CatalogueEntry(int(Passive::MoveSpeedPer));
  EXPECT_FLOAT_EQ(entry.value, 0.1f);
  EXPECT_EQ(entry.applyPassiveType, UseAppleyPassive::UseRune);
  holder->FindKeyRunePassive(int(Passive::MoveSpeedPer));
  Sheet(1).RemoveRunePassive();  // the rune came in as a rune, so it comes off as one
  EXPECT_FLOAT_EQ(Sheet(1).plus_MoveSpeedPer, 0);
  // The item's 0.3 and the rune's 0.1; taking the rune off sheet 1 doesn't reach this sheet.
  EXPECT_FLOAT_EQ(Sheet(0).plus_MoveSpeedPer, 0.4f);
}

TEST_F(StatHolder, TheLeadingMemberSelectsTheSheetByName) {
  battle->currentCenterCharacter = members[2];
  EXPECT_EQ(holder->CurrentPlayerDps(), &Sheet(2));
  // A leader whose name is no team slot has no sheet, so callers have to expect null.
  battle->currentCenterCharacter = world.Create("Rival");
  EXPECT_EQ(holder->CurrentPlayerDps(), nullptr);
  EXPECT_EQ(HolderDPS::SlotOfName("PlayerCharacter_6"), -1);
  // The whole number counts: judged by its first digit, this name would pass for slot 1.
  EXPECT_EQ(HolderDPS::SlotOfName("PlayerCharacter_10"), -1);
}

TEST_F(StatHolder, MoreHpRaisesTheMaximumButKeepsEachMembersOwnFactor) {
  for (int slot = 0; slot < 3; ++slot) holder->SetApplyCharacterDPS(slot, 10, 5, 1000);
  Member(1).hpFactor = 20;    // the opponent mode's member
  Member(2).hpFactor = 1.5f;  // grown by the giant skill
  holder->SetInGamePassiveApplyCharacterDPS(int(Passive::HpPer), 0.1f, true, Sheet(0));
  holder->SetInGamePassiveApplyCharacterDPS(int(Passive::HpPer), 0.1f, true, Sheet(1));
  holder->SetInGamePassiveApplyCharacterDPS(int(Passive::HpPer), 0.1f, true, Sheet(2));
  // The base of 1000 grows by a tenth and is then multiplied by the member's factor: 1100 x 20 is
  // 22000, and 1100 x 1.5 is 1650. Without the factor all three would end at 1100.
  EXPECT_EQ(Member(0).maxHp, 1100);
  EXPECT_EQ(Member(1).maxHp, 22000);
  EXPECT_EQ(Member(2).maxHp, 1650);
}

TEST_F(StatHolder, RegenerationAndPickUpRangeReachEveryMember) {
  holder->FindKeyRunePassive(int(Passive::GetRangePer));
  holder->FindKeyRunePassive(int(Passive::HealPointPer));
  for (int slot = 0; slot < HolderDPS::kSlots; ++slot) {
    EXPECT_FLOAT_EQ(Member(slot).pickUpRange, 1.1f);
    EXPECT_TRUE(Member(slot).regenerating);
  }
}

TEST_F(StatHolder, OutsideABattleAnHpBonusOnlyChangesTheSum) {
  world.Destroy(battle->Owner());
  // The tick lets the destruction take effect, so that the rune really finds no battle.
  world.Tick();
  holder->FindKeyRunePassive(int(Passive::HpPer));
  EXPECT_FLOAT_EQ(Sheet(0).allAddHpPer, 0.1f);
}

TEST_F(StatHolder, ItemsGiveEveryMemberTheTotalOfTheirLevel) {
  Item boots;
  boots.Name = "boots";
  boots.charm = {"", int(Passive::MoveSpeedPer), 0.1f};
  // Each card carries the total of its level and not the step. Simply added up, the three would
  // give 0.8 where 0.45 is right.
  for (float total : {0.1f, 0.25f, 0.45f}) {
    auto card = std::make_shared<UpgradeData>();
    card->item = &boots;
    card->upgradeLevel = int(boots.upgrades.size()) + 1;
    card->charm = {"", int(Passive::MoveSpeedPer), total};
    boots.upgrades.push_back(card);
  }
  battle->AllMemberCharmApplyEquipItem(*boots.upgrades[0]);
  battle->AllMemberCharmApplyUpgradeItem(*boots.upgrades[1]);
  battle->AllMemberCharmApplyUpgradeItem(*boots.upgrades[2]);
  for (int slot = 0; slot < HolderDPS::kSlots; ++slot) EXPECT_NEAR(Sheet(slot).plus_MoveSpeedPer, 0.45f, 1e-6f);
  // Upgrades change the item already held and don't add another.
  EXPECT_EQ(members[4]->Get<PassiveItems>()->items.size(), 1u);
}

}  // namespace
}  // namespace ember
