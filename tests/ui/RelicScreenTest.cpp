/*
 * Tests the relic rules as plain functions, then the relic screen built over the real table with a
 * server that the test controls. SetUp loads the table into the root before the screen makes its
 * cells, and Own then lays a small set of owned relics over them. Tests that draw count requests
 * before and after, while the others read the grid, the slots and the detail panel.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "HeroScreenFixture.h"
#include "ScreenShots.h"
#include "content/screens/heroes/HeroesScreens.h"
#include "core/MainManager.h"
#include "data/LanguageData.h"
#include "engine/Services.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/util/Numbers.h"
#include "net/ApiHarness.h"
#include "platform/Files.h"
#include "ui/lobby/heroes/RelicRules.h"
#include "ui/lobby/heroes/UI_UmulPanel.h"
#include "ui/lobby/heroes/UmulObj.h"

namespace ember {
namespace {

TEST(RelicRules, DrawsUpgradesAndOrder) {
  EXPECT_FALSE(relic::CanDrawWithTickets(0));
  EXPECT_TRUE(relic::CanDrawWithTickets(1));  // one draw, one ticket
  EXPECT_FALSE(relic::CanDrawWithGold(999));
  EXPECT_TRUE(relic::CanDrawWithGold(1000));
  // One copy is not enough at level 3 but two are, since the upgrade needs a spare. At 10 even
  // five copies do not help.
  EXPECT_FALSE(relic::CanUpgrade(3, 1));
  EXPECT_TRUE(relic::CanUpgrade(3, 2));
  EXPECT_FALSE(relic::CanUpgrade(10, 5));
  // The higher first value goes first, even though "Zed" follows "Amber"; the name decides only
  // between equals.
  EXPECT_TRUE(relic::RanksBefore({"4", "Zed"}, {"3", "Amber"}));
  EXPECT_TRUE(relic::RanksBefore({"2", "Amber"}, {"2", "Bell"}));
}

/// The relic screen over the real relic table, with a scripted server.
struct RelicFixture : HeroScreenFixture {
  UI_UmulPanel* screen = nullptr;

  void SetUp() override {
    MainManager& mm = StartRoot();
    std::ifstream in(platform::Files::FindAssets() / "tables" / "relics.json");
    const auto table = nlohmann::json::parse(in);
    for (const auto& row : table["relics"]) {
      // The table's numbers become text because the relic rows hold strings, as do the itemCode
      // values they are matched with.
      mm.tables->relicContainer.relicDataList.push_back(
          {std::to_string(row["code"].get<int>()), row["name"].get<std::string>(),
           std::to_string(row["stat"].get<int>()), FloatText(row["value"].get<float>()),
           std::to_string(row["tier"].get<int>()), FloatText(row["plus"].get<float>())});
    }
    auto [canvas, popups] = LobbyCanvas();
    screen = &content::heroes::BuildRelicScreen(canvas, popups);
    popups.SetAsLastSibling();
    world.Tick();
    // Makes one cell for each table row, so the table has to be loaded by now.
    screen->BuildCollection();
    ASSERT_EQ(screen->umulDictionary.size(), MainManager::Instance().tables->relicContainer.relicDataList.size());
    // The equality above would also hold for two empty lists, and a later test takes the last
    // cell.
    ASSERT_FALSE(screen->umulDictionary.empty());
  }
  static api::UmulListInfo Owned(int seq, const char* code, int grade, int slot, const char* count) {
    api::UmulListInfo row;
    row.itemSeq = seq;
    row.itemCode = code;
    row.itemGrade = grade;
    row.itemSlot = slot;
    // An option is key_value; the slot is later expected to read key 2 from it.
    row.itemOption = "2_0.05";
    row.itemUpgrade = "1";
    row.itemCount = count;
    return row;
  }
  void Own() {
    api::TotalUmulInfo relics;
    // Relics 1 and 30 lie unequipped in slot 0 and relic 5 sits in slot 1. Only 30 has copies to
    // spare, three in all.
    relics.relicItemList = {Owned(11, "1", 1, 0, "1"), Owned(12, "30", 4, 0, "3"), Owned(13, "5", 1, 1, "1")};
    // The slots are emptied before the owned relics are shown, so nothing from an earlier fill
    // stays in them.
    screen->ClearEquipSlots();
    screen->ShowOwnedRelics(relics);
    screen->RefreshView();
  }
};

TEST_F(RelicFixture, OneTicketIsEnoughForADraw) {
  MainManager& mm = MainManager::Instance();
  // Set before the screen starts, so the screen opens with the ticket already there.
  mm.dataContainer().normalRelicTicket = 1;
  screen->Start_UI_UmulPanel();
  Tick();
  // Taken after the opening, so that requests sent by the opening itself are not counted as the
  // draw's.
  const size_t asked = transport.requests.size();
  screen->GachaPanelOnOff(true);
  screen->GetRelicTicket();
  Tick();
  ASSERT_EQ(transport.requests.size(), asked + 1);
  EXPECT_EQ(transport.requests.back().body, R"({"actionType":8,"itemSeq":0})");
  EXPECT_FALSE(screen->gachaFailPopup->ActiveSelf());
  // One ticket was there and a draw costs one, so none is left.
  EXPECT_EQ(screen->currTicket->VisibleText(), "0/1");
}

// The ticket count is left as the new root has it, and the refusal must come without any request.
TEST_F(RelicFixture, NoTicketShowsWhyAndSendsNothing) {
  screen->Start_UI_UmulPanel();
  Tick();
  const size_t asked = transport.requests.size();
  screen->GachaPanelOnOff(true);
  screen->GetRelicTicket();
  Tick();
  EXPECT_EQ(transport.requests.size(), asked);
  EXPECT_TRUE(screen->gachaFailPopup->ActiveSelf());
  EXPECT_FALSE(screen->gachaFailTxt->VisibleText().empty());
}

TEST_F(RelicFixture, MyRelicsPutTheRarestFirstAndTheEquippedInTheSlots) {
  Own();
  Object& grid = *screen->umulDictionaryParent;
  // Relic 30 comes second in the owned list but has the higher grade, so its place shows that the
  // grid was sorted.
  EXPECT_EQ(grid.ChildAt(0).Name(), "Relic_30");
  EXPECT_EQ(grid.ChildAt(1).Name(), "Relic_1");
  EXPECT_FALSE(screen->NoticeText->ActiveSelf());
  EXPECT_EQ(screen->mountCnt, 1);
  const std::vector<RelicSlot> slots = screen->EquipSlots();
  EXPECT_EQ(slots[0].umulData.itemCode, "5");
  EXPECT_EQ(slots[0].itemOption_key, 2);
  // The record says "1" and the slot holds "2": the equipped relic carries a level one above the
  // record's.
  EXPECT_EQ(slots[0].umulData.itemUpgrade, "2");
}

TEST_F(RelicFixture, TheDetailOffersAnUpgradeOnlyWithASpareCopy) {
  Own();
  for (const Ref<UmulObj>& cell : screen->umulDictionary) {
    if (cell->umulData.itemCode == "1" || cell->umulData.itemCode == "30") {
      cell->UmulBtnClick();
      EXPECT_TRUE(screen->upgradePanel->ActiveSelf());
      // Both cells open the detail, but only relic 30 has a spare copy, so the button follows the
      // count and not the opening.
      EXPECT_EQ(screen->umulUpgradeBtn->Interactable(), cell->umulData.itemCode == "30");
      screen->OffUpgradePanel();
    }
  }
}

TEST_F(RelicFixture, LooksRightInBothLanguages) {
  Own();
  ScreenShots shots(world);
  ScreenShots::InBothLanguages([&](const std::string& tag) {
    // The panel is opened anew for each language, and the pictures go from the collection to a
    // relic's detail and then to the draw.
    screen->Enable_UmulPanel(true);
    screen->ClickButton_RelicDict();
    Tick(20);
    shots.Checked("relics_" + tag);
    // Goes back from the collection to the owned relics before a cell is opened.
    screen->Reset_RelictoMyRelic();
    screen->umulDictionary.back()->UmulBtnClick();
    Tick(20);
    shots.Save("relic_detail_" + tag);
    // Closed before the draw panel opens, so the two do not overlap in the picture.
    screen->OffUpgradePanel();
    screen->GachaPanelOnOff(true);
    Tick(20);
    shots.Save("relic_draw_" + tag);
    screen->GachaPanelOnOff(false);
  });
}

}  // namespace
}  // namespace ember
