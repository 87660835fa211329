/*
 * Tests the stat totals by feeding rune and relic passives to the team's stat holder and opening
 * the totals from the runes and relics screens. Setup fills the holder's catalogue before it
 * builds the screens; a test then adds passives through the holder, presses a stat button and
 * reads the totals back as text. Runes and relics share one passiveInfo screen, but each has its
 * own panel and row list there.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "HeroScreenFixture.h"
#include "ScreenShots.h"
#include "battle/HolderDPS.h"
#include "battle/Passive.h"
#include "content/screens/heroes/HeroesScreens.h"
#include "core/MainManager.h"
#include "data/LanguageData.h"
#include "engine/Services.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiEvents.h"
#include "net/ApiHarness.h"
#include "platform/Files.h"
#include "ui/lobby/heroes/UI_PassiveInfo.h"
#include "ui/lobby/heroes/UI_RunePanel.h"
#include "ui/lobby/heroes/UI_UmulPanel.h"

namespace ember {
namespace {

/// Every heroes screen on one lobby canvas, with the team's stat holder and its catalogue.
struct HeroesLobby : HeroScreenFixture {
  // Points at a component in the world, found or made by SetUp; the fixture does not own it.
  HolderDPS* holder = nullptr;
  content::heroes::HeroesScreens screens;

  void SetUp() override {
    StartRoot();
    // The root's child managers carry the team's stat holder.
    holder = world.FindObjectOfType<HolderDPS>(true);
    if (!holder) holder = &world.Create("Holder").Add<HolderDPS>();
    // Emptied first, so the catalogue holds just the entries below and the totals can be worked
    // out by hand.
    holder->samplePassiveList.clear();
    // Each entry's passiveType is its own key, so int(Passive::X) finds the matching entry for
    // keys 1 to 63.
    for (int key = 1; key < 64; ++key) {
      auto entry = std::make_shared<PassiveTool>();
      entry->keyNum = key;
      entry->passiveType = Passive(key);
      entry->value = 0.01f;
      entry->applyPassiveType = UseAppleyPassive::UseRune;
      holder->samplePassiveList.push_back(entry);
    }
    auto [canvas, popups] = LobbyCanvas();
    screens = content::heroes::BuildHeroesScreens(canvas, popups, {}, {});
    popups.SetAsLastSibling();
    world.Tick();
  }
  const List_PassiveInfo& Row(const std::vector<Ref<List_PassiveInfo>>& rows, int key) {
    for (const Ref<List_PassiveInfo>& row : rows) {
      if (row->key == key) return *row;
    }
    throw std::logic_error("no row");
  }
};

TEST_F(HeroesLobby, TheStatButtonsOpenTheTotalsOfRunesAndRelics) {
  // Five runes at the catalogue's 0.01 make 0.05, shown as "5" in the row of key 2.
  for (int i = 0; i < 5; ++i) holder->FindKeyRunePassive(int(Passive::AttackPowerPer));
  // Relics bring their own values instead of the catalogue's: 0.125 + 0.1 = 0.225, shown as
  // "22.50" in the row of key 4.
  holder->FindKeyRelicPassive(int(Passive::DefensePer), 0.125f, 3);
  holder->FindKeyRelicPassive(int(Passive::DefensePer), 0.1f, 4);
  screens.runes->ClickButton_Stat();
  EXPECT_TRUE(screens.passiveInfo->allPanelRunePassive->ActiveInHierarchy());
  EXPECT_EQ(Row(screens.passiveInfo->list_PassiveInfos, 2).text_Value->VisibleText(), "5");
  screens.passiveInfo->Close();
  screens.relics->ClickButton_Stat();
  EXPECT_TRUE(screens.passiveInfo->allPanelUmulPassive->ActiveInHierarchy());
  EXPECT_EQ(Row(screens.passiveInfo->list_PassiveInfos_Umul, 4).text_Value->VisibleText(), "22.50");
}

TEST_F(HeroesLobby, LooksRightInBothLanguages) {
  for (int i = 0; i < 5; ++i) holder->FindKeyRunePassive(int(Passive::AttackPowerPer));
  ScreenShots shots(world);
  ScreenShots::InBothLanguages([&](const std::string& tag) {
    screens.passiveInfo->SetActive_PassivePanel(true);
    Tick(20);
    shots.Checked("stats_" + tag);
  });
}

}  // namespace
}  // namespace ember
