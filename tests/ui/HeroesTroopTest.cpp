/*
 * Tests the troop screen and the rules under it: who is in the attack team, when a hero can be
 * upgraded, what the collection and the hero pop-up show, and which weapon a level gives. Setup
 * puts eight catalogue heroes and six owned records into the root manager's data and builds the
 * screen. Tests change that data where they need to and then call Start_UI_TroopSetting, which
 * brings the screen in line with it. An owned record has its own charSeq and points to its
 * catalogue hero by charType.
 */
#include <gtest/gtest.h>

#include "HeroScreenFixture.h"
#include "ScreenShots.h"
#include "content/screens/heroes/HeroesScreens.h"
#include "core/MainManager.h"
#include "data/LanguageData.h"
#include "engine/Services.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "net/ApiHarness.h"
#include "platform/Files.h"
#include "ui/lobby/heroes/MyCharacter_Btn.h"
#include "ui/lobby/heroes/TroopRules.h"
#include "ui/lobby/heroes/UI_TroopSetting.h"

namespace ember {
namespace {

// An `attack` of "1000" puts the hero in the attack team and "0000" leaves it out. `time` is when
// it joined, which decides its place in the team.
api::CharInfoData Record(int seq, int type, const char* attack, const char* level, const char* count,
                         const char* time = "") {
  api::CharInfoData record;
  record.charSeq = seq;
  record.charType = type;
  record.charAttackType = attack;
  record.charLevel = level;
  record.charCurrentCount = count;
  record.updateTime = time;
  return record;
}

TEST(HeroesTroopRules, TheTeamIsTheFirstThreeByJoiningTime) {
  // Four heroes carry "1000", but the team holds three. By time they run 3, 5, 1, 4, so 4 is left
  // out, and hero 2 was never in the team.
  const std::vector<api::CharInfoData> owned = {
      Record(1, 1, "1000", "1", "1", "2026-03"), Record(2, 2, "0000", "1", "1"),
      Record(3, 3, "1000", "1", "1", "2026-01"), Record(4, 4, "1000", "1", "1", "2026-04"),
      Record(5, 5, "1000", "1", "1", "2026-02")};
  std::vector<int> seqs;
  for (const api::CharInfoData& hero : troop::TeamOf(owned)) seqs.push_back(hero.charSeq);
  EXPECT_EQ(seqs, (std::vector<int>{3, 5, 1}));
  // The argument is the player's level: one slot at level 2, all three from level 3.
  EXPECT_EQ(troop::MaxTeam(2), 1);
  EXPECT_EQ(troop::MaxTeam(3), 3);
}

TEST(HeroesTroopRules, UpgradesNeedSpareCopiesAndStopAtTen) {
  troop::UpgradeCopies copies;
  // The first number, 2, is the need at level 1. One copy is the hero itself, so a count of 3
  // leaves two spares, which is just enough.
  copies.byTier["2"] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  EXPECT_EQ(troop::CopiesHeld(1), 0);
  EXPECT_FALSE(copies.Ready("2", 1, 2));  // one spare, two needed
  EXPECT_TRUE(copies.Ready("2", 1, 3));
  // Level 10 is the top: even 98 spares do not help, though the table has a tenth number.
  EXPECT_FALSE(copies.Ready("2", 10, 99));
  EXPECT_FALSE(copies.Ready("9", 1, 99));  // a tier the table lacks never upgrades
}

struct TroopFixture : HeroScreenFixture {
  UI_TroopSetting* screen = nullptr;

  void SetUp() override {
    MainManager& mm = StartRoot();
    DataContainer& data = mm.dataContainer();
    // High enough for all three slots and every tab; the low-level test sets its own level.
    data.userLevel = 5;
    for (int hero = 1; hero <= 8; ++hero) {
      // The nine perks belong to levels 2 to 10, so index i is reached at level i + 2. The weapon
      // starts as "2001_1" and moves on with the perks at indexes 2, 5 and 8: "2001_2" at level 4,
      // "2001_3" at level 7 and "2001_4" at level 10.
      data.characterInfoList.push_back({.objName = "hero_" + std::to_string(hero - 1),
                                        .chrSprite = fmt::format("hero_{:02}", hero - 1),
                                        .chrName = data.characterLangData.GetText(hero - 1),
                                        .chrNum = std::to_string(hero),
                                        .stat_Attack = "1250",
                                        .stat_Defense = "33",
                                        .stat_Life = "12000",
                                        .tier = std::to_string((hero - 1) % 4 + 1),
                                        .weaponSkillCode = "2001_1",
                                        .levelCodeList = {"9_0.03", "19_0.03", "2001_2", "22_0.05", "11_0.05", "2001_3",
                                                          "23_0.05", "2_0.05", "2001_4"}});
    }
    // Heroes 6 and 7 are left out so that the collection has some the player lacks. Heroes 1 and 5
    // form the team, in the order of "a" and "b", which leaves the third slot empty. Hero 2 is at
    // the top level with copies to spare, and hero 4 at level 2 with 9 copies.
    data.pocketCharacters = {Record(11, 1, "1000", "3", "5", "a"), Record(12, 2, "0000", "10", "40"),
                             Record(13, 3, "0000", "1", "1"),      Record(14, 4, "0000", "2", "9"),
                             Record(15, 5, "1000", "1", "1", "b"), Record(16, 8, "0000", "1", "2")};
    auto [canvas, popups] = LobbyCanvas();
    screen = &content::heroes::BuildTroopScreen(canvas, popups);
    popups.SetAsLastSibling();
    world.Tick();
  }
  // Takes the record's charSeq, not the hero's number: Owned(13) is hero 3. Throws when no button
  // matches.
  MyCharacter_Btn& Owned(int seq) {
    for (const Ref<MyCharacter_Btn>& button : screen->myCharacterBtnList) {
      if (button->chrNum == seq) return *button;
    }
    throw std::logic_error("no button");
  }
};

TEST_F(TroopFixture, FillsTheSlotsAndTheAttackTeam) {
  screen->Start_UI_TroopSetting();
  for (const Ref<Object>& lock : screen->tabLocks) EXPECT_FALSE(lock->ActiveSelf());  // level 5: all open
  // Object names count from 0, so heroes 1 and 5 appear as hero_0 and hero_4.
  EXPECT_EQ(screen->teamSlots[0]->Owner().Name(), "hero_0");
  EXPECT_EQ(screen->teamSlots[1]->Owner().Name(), "hero_4");
  EXPECT_EQ(screen->teamSlots[2]->Owner().Name(), "empty");
  EXPECT_EQ(MainManager::Instance().dataContainer().GetAttackTeam()[2], "");
  EXPECT_FALSE(Owned(12).nowChrCountImg->ActiveSelf());  // level 10: never
  // Of the 9 copies one is the hero itself, which leaves 8 spares for the step from level 2.
  EXPECT_TRUE(Owned(14).nowChrCountImg->ActiveSelf());
}

TEST_F(TroopFixture, PuttingAHeroInSendsTheRequest) {
  screen->Start_UI_TroopSetting();
  // Hero 3 is outside the team and the third slot is free, so the button to put it in must be
  // usable.
  screen->ClickButton_MyCharacter(Owned(13));
  EXPECT_TRUE(screen->popup_MyteamInfo->ActiveSelf());
  EXPECT_TRUE(screen->button_On->Interactable());
  screen->ClickButton_On();
  Tick();
  EXPECT_EQ(transport.Open().body, R"({"actionType":1,"charSeq":13,"currentAttackType":0,"charAttackType":"1000"})");
}

TEST_F(TroopFixture, ALowLevelPlayerHasOneSlot) {
  // Must come before Start_UI_TroopSetting, which works out the slots and the locks from it.
  MainManager::Instance().dataContainer().userLevel = 2;
  screen->Start_UI_TroopSetting();
  EXPECT_EQ(screen->maxTeamChar, 1);
  EXPECT_TRUE(screen->slotLocks[1]->ActiveSelf());
  // The size is checked first, because the loop below would pass on an empty list.
  ASSERT_EQ(screen->tabLocks.size(), 2u);
  for (const Ref<Object>& lock : screen->tabLocks) EXPECT_TRUE(lock->ActiveSelf());
  EXPECT_FALSE(screen->Button_Employ->Interactable());
  screen->ClickButton_MyCharacter(Owned(13));
  EXPECT_FALSE(screen->button_On->Interactable());  // the one slot is taken
}

TEST_F(TroopFixture, TheCollectionShowsEveryHeroAndSortsBackToNumbers) {
  screen->Start_UI_TroopSetting();
  screen->ClickButton_Collection();
  ASSERT_EQ(screen->myCharacter_Btns.size(), 8u);
  for (const Ref<MyCharacter_Btn>& button : screen->myCharacter_Btns) {
    // Owned heroes keep their full colour, and the two the player lacks are dimmed to half.
    const bool owned = button->characterInfo.chrNum != "6" && button->characterInfo.chrNum != "7";
    EXPECT_EQ(button->image->color.r, owned ? 1.0f : 0.5f) << button->characterInfo.chrNum;
  }
  Object& content = *screen->content_Collection;
  // Reads the order from the child objects themselves, leaving out hidden ones and those without a
  // button, so it tests what is laid out and not the order of a list.
  const auto order = [&] {
    std::string seen;
    for (size_t i = 0; i < content.ChildCount(); ++i) {
      if (const auto* button = content.ChildAt(i).Get<MyCharacter_Btn>(); button && content.ChildAt(i).ActiveSelf()) {
        seen += button->characterInfo.chrNum;
      }
    }
    return seen;
  };
  // This sort must first upset the number order; otherwise the next check would pass even if
  // sorting by number did nothing.
  screen->Sort_CharDictionary(1);
  EXPECT_NE(order(), "12345678");
  screen->Sort_CharDictionary(2);
  EXPECT_EQ(order(), "12345678");
  screen->ClickButton_CollectionChr(*screen->myCharacter_Btns[6]);  // one the player lacks opens too
  EXPECT_TRUE(screen->popup_Collection->ActiveSelf());
}

TEST_F(TroopFixture, TheHeroPopUpGreysThePerksNotReachedAndNamesTheWeaponCard) {
  screen->Start_UI_TroopSetting();
  screen->ClickButton_MyCharacter(Owned(14));  // level 2
  const auto& lines = screen->text_MyChrSkillTextList;
  // Stops the test here if there are fewer than ten lines, since lines[9] is read below to see
  // that the line after the ninth perk is hidden.
  ASSERT_GE(lines.size(), 10u);
  EXPECT_TRUE(lines[0]->text.starts_with("Lv 2: ")) << lines[0]->text;
  EXPECT_EQ(lines[0]->color.r, 1.0f);
  EXPECT_EQ(lines[1]->color.r, 0.5f);  // level 3 is not reached
  // Level 4 gives the first weapon's second card: its name, and the card's words in brackets below.
  const std::string& weapon = lines[2]->text;
  EXPECT_TRUE(weapon.starts_with("Lv 4: ")) << weapon;
  EXPECT_NE(weapon.find(" Lv 2\n("), std::string::npos) << weapon;
  EXPECT_EQ(weapon.back(), ')');
  EXPECT_FALSE(lines[9]->Owner().ActiveSelf());  // nine perks, nine lines
  for (size_t i = 0; i < 9; ++i) EXPECT_EQ(lines[i]->text.find("Error"), std::string::npos) << lines[i]->text;
  screen->ClickButton_Collection();
  screen->ClickButton_CollectionChr(*screen->myCharacter_Btns.at(0));
  EXPECT_EQ(screen->text_CollectionMyChrSkillTextList[1]->color.r, 1.0f);  // the collection greys nothing
}

TEST_F(TroopFixture, TheWeaponPageShowsTheWeaponOfTheLastPerkReached) {
  // The weapon comes from the last weapon perk reached, not from the last perk. Level 3 has two
  // perks but none for the weapon, so it stays at Lv 1; level 9 still has the weapon of level 7,
  // Lv 3.
  const struct {
    const char* heroLevel;
    const char* weapon;
  } cases[] = {{"1", " Lv 1"}, {"3", " Lv 1"}, {"4", " Lv 2"}, {"9", " Lv 3"}, {"10", " Lv 4"}};
  for (const auto& c : cases) {
    // Record 0 is hero 1, which sits in slot 0 because "a" is the earliest time. The screen is
    // started again after each change so that it takes up the new level.
    MainManager::Instance().dataContainer().pocketCharacters[0].charLevel = c.heroLevel;
    screen->Start_UI_TroopSetting();
    screen->ClickButton_Weapon();
    const auto& slot = screen->content_MyTeamWeapon.at(0);
    EXPECT_TRUE(slot.weapon->ActiveSelf());
    EXPECT_TRUE(slot.weaponName->text.ends_with(c.weapon)) << c.heroLevel << ": " << slot.weaponName->text;
    EXPECT_FALSE(slot.weaponInfo->text.empty());
  }
  const auto& empty = screen->content_MyTeamWeapon.at(2);  // two members: the third slot is empty
  EXPECT_FALSE(empty.weapon->ActiveSelf());
  EXPECT_TRUE(empty.emptyText->ActiveSelf());
  EXPECT_EQ(empty.hero->Owner().Name(), "empty");
}

TEST_F(TroopFixture, LooksRightInBothLanguages) {
  ScreenShots shots(world);
  ScreenShots::InBothLanguages([&](const std::string& tag) {
    screen->Start_UI_TroopSetting();
    Tick(20);
    shots.Checked("troop_" + tag);
    screen->ClickButton_MyCharacter(Owned(14));
    Tick(20);
    shots.Save("troop_hero_" + tag);
    // Each pop-up is closed before the next page opens, so that it does not cover the following
    // picture.
    screen->CloseMyCharPopup();
    screen->ClickButton_Collection();
    Tick(5);
    shots.Save("troop_collection_" + tag);
    screen->ClickButton_CollectionChr(*screen->myCharacter_Btns.at(1));
    Tick(20);
    shots.Checked("troop_collection_hero_" + tag);
    screen->ClickButton_CloseCollPopup();
    screen->ClickButton_Fomation();
    Tick(5);
    shots.Save("troop_formation_" + tag);
    screen->ClickButton_Weapon();
    Tick(5);
    shots.Checked("troop_weapons_" + tag);
  });
}

}  // namespace
}  // namespace ember
