/*
 * Walks the lobby's dungeon page by taps and the back key and checks what is visible after each
 * step. Each test builds its own Adventure, which holds a lobby and shortcuts into the page found
 * in that lobby's world.
 */
#include <gtest/gtest.h>

#include "LobbyFixture.h"
#include "ui/lobby/UI_MainHome.h"
#include "ui/lobby/heroes/DrawBurst.h"
#include "ui/lobby/heroes/UI_Dungeon.h"
#include "ui/lobby/heroes/UI_UmulPanel.h"

namespace ember {
namespace {

using test::LobbyFixture;

struct Adventure {
  LobbyFixture lobby{{.stage = 1, .stageLevel = 3, .level = 3}};
  // Bound from the lobby during member initialisation, so the lobby must stay declared before it.
  UI_Dungeon& page = *lobby.world.FindObjectOfType<UI_Dungeon>();
  bool Home() { return lobby.Lobby().uI_MainHome->all_MainHomePanel->ActiveSelf(); }
  bool RelicsShown() const { return page.umulPanel->umulBase->ActiveSelf(); }
  // True needs both objects active; hiding either one is enough to make it false.
  bool EntrancesShown() const { return page.button->ActiveSelf() && page.btnPanel->ActiveSelf(); }
};

TEST(Adventure, TheBackKeyClosesTheRelicsFirstAndThenGoesHome) {
  Adventure a;
  ASSERT_TRUE(a.lobby.Tap("Bottom/Dungeon"));
  ASSERT_TRUE(a.page.IsShown());
  EXPECT_FALSE(a.RelicsShown());
  ASSERT_TRUE(a.lobby.Tap("Button_Relic"));
  EXPECT_TRUE(a.RelicsShown());
  EXPECT_FALSE(a.EntrancesShown());
  a.lobby.Back();
  EXPECT_FALSE(a.RelicsShown());
  EXPECT_TRUE(a.EntrancesShown());
  EXPECT_FALSE(a.Home());
  a.lobby.Back();
  EXPECT_FALSE(a.page.IsShown());
  EXPECT_TRUE(a.Home());
}

TEST(Adventure, TheClosedWaysSayTheyComeLaterAndLeaveThePageOpen) {
  for (const char* way : {"BtnPanel/Button_RankingTower", "BtnPanel/Button_CowRoom"}) {
    // A new lobby for each way, because the previous round ended on the home page.
    Adventure a;
    ASSERT_TRUE(a.lobby.Tap("Bottom/Dungeon"));
    ASSERT_TRUE(a.lobby.Tap(way)) << way;
    EXPECT_TRUE(a.lobby.Shows("준비 중입니다.")) << way;
    ASSERT_TRUE(a.lobby.Tap("Message/Sheet/Ok"));
    EXPECT_TRUE(a.page.IsShown());
    a.lobby.Back();  // the page has the key again: home
    EXPECT_TRUE(a.Home()) << way;
  }
}

TEST(Adventure, ADrawnRelicBurstsAndTheBurstEndsByItself) {
  Adventure a;
  ASSERT_TRUE(a.lobby.Tap("Bottom/Dungeon"));
  ASSERT_TRUE(a.lobby.Tap("Button_Relic"));
  a.page.umulPanel->ShowDrawResult("1", false);
  ASSERT_TRUE(a.page.fx_Employ->IsPlaying());
  EXPECT_TRUE(a.page.fx_Employ->Owner().ActiveInHierarchy());
  // Nothing stops the burst during these frames, so it has to end by itself and also switch its
  // object off.
  a.lobby.Frames(120);
  EXPECT_FALSE(a.page.fx_Employ->IsPlaying());
  EXPECT_FALSE(a.page.fx_Employ->Owner().ActiveSelf());
  // Leaving the relics stops a burst at once.
  a.page.umulPanel->ShowDrawResult("1", false);
  // No frame runs between the start of this burst and the call, so only the call can have stopped
  // it.
  a.page.UmulPanelOnOff(false);
  EXPECT_FALSE(a.page.fx_Employ->IsPlaying());
}

}  // namespace
}  // namespace ember
