/*
 * Drives the rune screen through presses, frames and scripted server replies, and checks the tree
 * that results. SetUp builds the screen; ListFloors then stands in for the server's list of taken
 * floors and has the pages built from it, so it must run before the panel is started. A press
 * opens a message, and EnableRune moves the tree forward at once, ahead of the reply that may take
 * it back.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "HeroScreenFixture.h"
#include "ScreenShots.h"
#include "content/screens/heroes/HeroesScreens.h"
#include "core/MainManager.h"
#include "core/UIManager.h"
#include "data/LanguageData.h"
#include "engine/Services.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiEvents.h"
#include "engine/ui/UiLayout.h"
#include "net/ApiHarness.h"
#include "platform/Files.h"
#include "ui/lobby/heroes/Rune_Btn.h"
#include "ui/lobby/heroes/UI_RunePanel.h"

namespace ember {
namespace {

/// The rune tree on a canvas, with the root and a scripted server.
struct RuneFixture : HeroScreenFixture {
  UI_RunePanel* screen = nullptr;

  void SetUp() override {
    MainManager& mm = StartRoot();
    mm.dataContainer().runePoints = 5;
    auto [canvas, popups] = LobbyCanvas();
    screen = &content::heroes::BuildRuneScreen(canvas, popups);
    popups.SetAsLastSibling();  // as the lobby raises its pop-up layer
    world.Tick();
  }

  Rune_Btn& Node(int page, int index) {
    return *screen->rune_PageList.at(size_t(page))->rune_BtnList.at(size_t(index));
  }
  // Node f sits in the first column of its floor, at index ((f - 1) % 9) * 3, and its key is read
  // from page 0 whichever page the floor belongs to. With 8 floors there is one list and the last
  // node is index 21; 9 floors would add an empty second list.
  void ListFloors(int floors) {
    DataContainer& data = MainManager::Instance().dataContainer();
    data.runeInfoList.assign(size_t(floors / 9 + 1), {});
    for (int f = 1; f <= floors; ++f) {
      data.runeInfoList[size_t((f - 1) / 9)].runeInfos.push_back(
          {std::to_string(f), std::to_string(Node(0, ((f - 1) % 9) * 3).keyNum)});
    }
    data.runeInfoListlength = floors;
    screen->BuildPages(data);
  }
};

// Index 24 is the first node of floor 9, the last floor of page 0, so activating it opens page 1
// until the refusal closes it again.
TEST_F(RuneFixture, ARefusedActivationIsTakenBackAndTheFloorStaysOpen) {
  ListFloors(8);
  EXPECT_EQ(screen->rune_PageList.size(), 7u);  // two above the server's page
  screen->Start_UI_RunePanel();
  Rune_Btn& ninth = Node(0, 24);
  screen->Click_Rune(ninth);
  ASSERT_TRUE(screen->RuneMessage->ActiveSelf());
  screen->EnableRune();
  EXPECT_EQ(screen->tree.activatedRunePage, 1);
  Tick();
  auto& sent = transport.Open();
  EXPECT_EQ(sent.body, R"({"actionType":1,"targetUserSeq":0,"row":9,"column":"5"})");
  transport.Answer(sent, R"({"result":"-1"})");
  Tick(3);
  EXPECT_EQ(screen->tree.activatedRunePage, 0);
  EXPECT_EQ(screen->tree.activatedRuneFloor, 8);
  EXPECT_TRUE(Node(0, 24).isCanActive);
  EXPECT_FALSE(Node(1, 0).isCanActive);
}

TEST_F(RuneFixture, ScrollingTowardTheTopAddsOnePageAtATime) {
  ListFloors(0);
  screen->Start_UI_RunePanel();
  Tick(5);
  const size_t pages = screen->rune_PageList.size();
  EXPECT_EQ(pages, 7u);  // five at creation, two above the server's one
  screen->content_RunePage->position.y = screen->content_RunePage->size.y;  // at the very top
  Tick();
  EXPECT_EQ(screen->rune_PageList.size(), pages + 1);
  Tick(3);
  EXPECT_LE(screen->rune_PageList.size(), pages + 4);  // never a page every frame
}

TEST_F(RuneFixture, LooksRightInBothLanguages) {
  ListFloors(4);
  screen->Start_UI_RunePanel();
  // With four floors listed, index 13 is number 14, the middle node of floor 5, which is the next
  // one open.
  screen->Click_Rune(Node(0, 13));
  ScreenShots shots(world);
  ScreenShots::InBothLanguages([&](const std::string& tag) {
    screen->Enable_RunePanel(false);
    screen->Start_UI_RunePanel();
    screen->Click_Rune(Node(0, 13));
    Tick(30);
    shots.Checked("runes_" + tag);
  });
}

}  // namespace
}  // namespace ember
