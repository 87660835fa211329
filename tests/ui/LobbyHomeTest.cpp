/*
 * Runs the loaded lobby scene through taps and back key presses and checks the stage map, the
 * start of a battle, the pop-ups, the tabs and the language of the words. Each test or table row
 * builds its own LobbyFixture, whose player record decides what is cleared, locked or refused,
 * then taps controls by name and reads the result from the screens, the MainManager and its
 * DataContainer. The manager is shared by the whole process, so values set on it come after the
 * fixture is built and last until its destructor closes the manager. Where a tap would open
 * another page, a counter or an empty function usually takes the opener's place.
 */
#include <gtest/gtest.h>

#include "LobbyFixture.h"
#include "battle/StageData.h"
#include "core/LevelMain.h"
#include "core/UIManager.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "platform/Preferences.h"
#include "ui/lobby/BlockTopBottomPanel.h"
#include "ui/lobby/Stage_Btn.h"
#include "ui/lobby/Stage_Page.h"
#include "ui/lobby/UI_MainHome.h"
#include "ui/lobby/UI_MainHome_Stage.h"
#include "ui/lobby/UI_MenuBar.h"
#include "ui/lobby/UI_Popup.h"

namespace ember {
namespace {

using test::LobbyFixture;

// Goes over the whole map, 10 pages of 9 sub-levels, so 90 means that everything is cleared.
int ClearedCount(UI_MainHome_Stage& map) {
  int cleared = 0;
  for (int p = 0; p < 10; ++p) {
    for (int b = 0; b < 9; ++b) cleared += map.ButtonAt(p, b)->isClear ? 1 : 0;
  }
  return cleared;
}

TEST(LobbyHome, TheStageMapFollowsTheProgress) {
  struct Case {
    int stage, level;
    int cleared;
    const char* marker;  // the button wearing the next-to-play ring, or "" for none
    int page;            // the page shown on a first visit
    int unlockedPages;
  };
  // The cleared count is 9 for each finished stage plus the level reached: stage 2, level 4 gives
  // 9 + 4 = 13. After level 9 the ring moves on to the next stage, so 3-9 marks the first button
  // of Stage4. Once 10-9 is cleared, or with a record beyond stage 10, nothing is next: the ring
  // is hidden and the last page, index 9, is shown.
  const Case cases[] = {
      {0, 0, 0, "Stage1/Panel/Level1", 0, 1},
      {2, 4, 13, "Stage2/Panel/Level5", 1, 2},
      {3, 9, 27, "Stage4/Panel/Level1", 3, 4},
      {10, 9, 90, "", 9, 10},
      {12, 1, 90, "", 9, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "stage " << c.stage << " level " << c.level);
    LobbyFixture lobby({.stage = c.stage, .stageLevel = c.level});
    UI_MainHome_Stage& map = *lobby.Lobby().uI_MainHome_Stage;
    EXPECT_EQ(ClearedCount(map), c.cleared);
    Object& ring = *map.nextPlay;
    if (*c.marker) {
      ASSERT_TRUE(ring.ActiveSelf());
      EXPECT_TRUE(ring.Parent()->Get<Stage_Btn>()->isCanPlay);
      const std::string parentPath = ring.Parent()->Parent()->Parent()->Name() + "/Panel/" + ring.Parent()->Name();
      EXPECT_EQ(parentPath, c.marker);
    } else {
      EXPECT_FALSE(ring.ActiveSelf());
    }
    // The fixture leaves the page at -1, so the lobby has to choose one itself: the page of the
    // next sub-level, counted from 0.
    EXPECT_EQ(lobby.Data().stagePage, c.page);
    int unlocked = 0;
    for (int p = 0; p < 10; ++p) unlocked += map.stage_PageList[p]->locker->ActiveSelf() ? 0 : 1;
    EXPECT_EQ(unlocked, c.unlockedPages);
  }
}

TEST(LobbyHome, AStartThatCannotGoAheadSaysWhyAndStaysHome) {
  struct Case {
    const char* name;
    int food;
    const char* member;
    const char* level;  // the sub-level pressed, of stage 1; the player has cleared 1-2
    int message;
  };
  // Each row breaks just one condition. An empty member makes the fixture record no character at
  // all, which is what having no team means here.
  const Case cases[] = {
      {"beyond the next", 10, "hero_0", "Stage1/Panel/Level5", 1},
      {"no food", 0, "hero_0", "Stage1/Panel/Level3", 2},
      {"no team", 10, "", "Stage1/Panel/Level2", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LobbyFixture lobby({.stage = 1, .stageLevel = 2, .food = c.food, .firstMember = c.member});
    // Stands for a faster start chosen earlier; refusing a sub-level out of reach has to bring it
    // back to 0.
    MainManager::Instance().saveSpeedUpValue = 0.5f;
    ASSERT_TRUE(lobby.Tap(c.level));
    // A cleared sub-level opens ClearPanel and a new one NoClearPanel. A tap that finds no control
    // returns false, so the second name is tried only when the first panel is not up.
    ASSERT_TRUE(lobby.Tap("NoClearPanel/Start") || lobby.Tap("ClearPanel/Start"));
    const std::string& expected = lobby.Lobby().levelMain->GetPopupMessage(c.message);
    ASSERT_FALSE(expected.empty());
    EXPECT_TRUE(lobby.Shows(expected));
    EXPECT_EQ(lobby.world.ActiveSceneIndex(), 2);
    if (c.message == 1) {
      EXPECT_EQ(MainManager::Instance().saveSpeedUpValue, 0);
    }
  }
}

TEST(LobbyHome, APlayableSubLevelStartsItsBattle) {
  struct Case {
    const char* level;   // of stage 1; the player has cleared 1-2
    const char* button;  // in the stage pop-up
    bool selectedMissionClear;
    float speedUp;
  };
  // The faster start expects bSelectedMissionClear to be true although 1-3 is not yet cleared, so
  // the flag depends on the button pressed and not on progress alone.
  const Case cases[] = {{"Stage1/Panel/Level3", "NoClearPanel/Start", false, 0},
                        {"Stage1/Panel/Level1", "ClearPanel/Start", true, 0},
                        // Without an ad ready the faster start is granted at once.
                        {"Stage1/Panel/Level3", "NoClearPanel/SpeedUp", true, 0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    LobbyFixture lobby({.stage = 1, .stageLevel = 2});
    ASSERT_TRUE(lobby.Tap(c.level));
    // The bars behind the pop-up cannot be pressed; only a new sub-level offers the faster start.
    EXPECT_FALSE(lobby.probe.CanTap("MenuBar/Panel/Bottom/Shop"));
    EXPECT_EQ(bool(lobby.probe.CanTap("SpeedUp")), std::string(c.button).starts_with("NoClearPanel"));
    ASSERT_TRUE(lobby.Tap(c.button));
    lobby.Frames(1);
    EXPECT_EQ(lobby.Data().selectedStage, 1);
    // The sub-level is the last character of the path, so Level3 gives 3; this holds only while
    // the numbers have one digit.
    EXPECT_EQ(lobby.Data().selectedStageLevel, c.level[std::string(c.level).size() - 1] - '0');
    EXPECT_EQ(MainManager::Instance().bSelectedMissionClear, c.selectedMissionClear);
    EXPECT_EQ(MainManager::Instance().saveSpeedUpValue, c.speedUp);
    EXPECT_TRUE(lobby.InBattleWithMap(6));
  }
}

TEST(LobbyHome, InfiniteModeIsSetOnlyForAStartThatGoesAhead) {
  LobbyFixture lobby({.food = 0});
  ASSERT_TRUE(lobby.Tap("Button_infiniteMode"));
  EXPECT_TRUE(lobby.Shows(lobby.Lobby().levelMain->GetPopupMessage(2)));
  EXPECT_EQ(lobby.Data().gameMode, GameMode::MissionMode);
  EXPECT_EQ(lobby.world.ActiveSceneIndex(), 2);
  // With the message closed and food put straight into the running data, the same button is tried
  // again in the same lobby, so only the food differs between refusal and start.
  ASSERT_TRUE(lobby.Tap("Message/Sheet/Ok"));
  lobby.Data().userFood = 3;
  ASSERT_TRUE(lobby.Tap("Button_infiniteMode"));
  EXPECT_EQ(lobby.Data().gameMode, GameMode::InfiniteMode);
  EXPECT_TRUE(lobby.InBattleWithMap(17));
}

TEST(LobbyHome, TheNoTeamMessageLeadsIntoTroopSetting) {
  LobbyFixture lobby({.level = 2, .firstMember = ""});
  int opened = 0;
  lobby.Lobby().startTroopSetting = [&] { ++opened; };
  ASSERT_TRUE(lobby.Tap("Stage1/Panel/Level1"));
  ASSERT_TRUE(lobby.Tap("NoClearPanel/Start"));
  ASSERT_TRUE(lobby.Tap("Message/Sheet/Ok"));
  EXPECT_EQ(opened, 1);
}

TEST(LobbyHome, TheAccountIdNeverShows) {
  LobbyFixture lobby;
  lobby.prefs.store.SetString("uuid", "device-secret-4711");
  // The id was stored after the lobby had loaded, so the home page's start runs again to give it a
  // chance to pick the id up.
  lobby.Lobby().uI_MainHome->Start_UI_MainHome();
  lobby.Frames(1);
  EXPECT_EQ(lobby.Lobby().uI_MainHome->input_UID->Text(), "");
  EXPECT_FALSE(lobby.Shows("device-secret-4711"));
}

TEST(LobbyPopups, TheBackKeyClosesWhatIsOnTopAndOtherwiseAsksToQuit) {
  LobbyFixture lobby({.stage = 1, .stageLevel = 2});
  const std::string question = "게임을 종료하시겠습니까?";
  lobby.Back();
  EXPECT_TRUE(lobby.Shows(question));
  lobby.Back();
  EXPECT_FALSE(lobby.Shows(question));

  ASSERT_TRUE(lobby.Tap("Stage1/Panel/Level3"));
  EXPECT_TRUE(lobby.Lobby().blockTopBottomPanel->blockObjs[0]->ActiveSelf());
  // Closing the stage pop-up has to lift the block over the bars as well, or the tabs would stay
  // out of reach.
  lobby.Back();
  EXPECT_FALSE(lobby.Lobby().uI_MainHome->missionPopup->ActiveSelf());
  EXPECT_FALSE(lobby.Lobby().blockTopBottomPanel->blockObjs[0]->ActiveSelf());
  lobby.Back();
  EXPECT_TRUE(lobby.Shows(question));
  ASSERT_TRUE(lobby.Tap("Exit/Sheet/Buttons/Cancel"));

  ASSERT_TRUE(lobby.Tap("Stage1/Panel/Level5"));
  ASSERT_TRUE(lobby.Tap("NoClearPanel/Start"));  // not playable: a message
  // One press closes the message and the next already asks to quit: the stage pop-up it came from
  // takes no press of its own.
  lobby.Back();
  EXPECT_FALSE(lobby.Lobby().uI_Popup->popUp->ActiveSelf());
  lobby.Back();
  EXPECT_TRUE(lobby.Shows(question));
  ASSERT_TRUE(lobby.Tap("Exit/Sheet/Buttons/Quit"));
  EXPECT_TRUE(lobby.world.QuitRequested());
}

// Over slow replies a notice can stand while the key's home action is stored again (here the quit question is
// cancelled with a tab's notice up): the key then closes the notice, and asks to quit only once nothing is on top.
TEST(LobbyPopups, TheBackKeyClosesANoticeBeforeItAsksToQuit) {
  LobbyFixture lobby({.level = 1});
  const std::string question = "게임을 종료하시겠습니까?";
  UI_Popup& popups = *lobby.Lobby().uI_Popup;
  lobby.Back();
  ASSERT_TRUE(lobby.Shows(question));
  popups.EnableMessageLevel(2);  // as the team tab does at level 1
  ASSERT_TRUE(lobby.Tap("Exit/Sheet/Buttons/Cancel"));
  ASSERT_TRUE(popups.popUp->ActiveSelf());
  lobby.Back();
  EXPECT_FALSE(popups.popUp->ActiveSelf());
  EXPECT_FALSE(lobby.Shows(question));
  lobby.Back();
  EXPECT_TRUE(lobby.Shows(question));
}

TEST(LobbyMenuBar, TabsOpenAtTheirLevels) {
  struct Case {
    int level;
    const char* tab;
    bool opens;
  };
  const Case cases[] = {{1, "TroopSetting", false}, {2, "TroopSetting", true}, {2, "Shop", false},
                        {2, "RunePanel", false},    {3, "Shop", true},         {3, "Dungeon", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tab << " at level " << c.level);
    LobbyFixture lobby({.level = c.level});
    int opened = 0;
    LobbyScreens& screens = lobby.Lobby();
    // All four openers feed one counter, so a tap that ran two of them would show as 2. A locked
    // tab still takes the tap, but answers with the message naming its level and leaves the home
    // page up.
    for (auto* opener :
         {&screens.startShop, &screens.startTroopSetting, &screens.startDungeon, &screens.startRunePanel}) {
      *opener = [&] { ++opened; };
    }
    Object& tab = *lobby.world.FindObjectOfType<UI_MenuBar>()->Owner().Find(std::string("Panel/Bottom/") + c.tab);
    EXPECT_EQ(tab.Find("Lock")->ActiveSelf(), !c.opens);
    EXPECT_EQ(tab.Find("Icon")->Get<Image>()->color.r < 1, !c.opens);  // a locked tab's picture is dimmed
    ASSERT_TRUE(lobby.Tap(std::string("Bottom/") + c.tab));
    EXPECT_EQ(opened, c.opens ? 1 : 0);
    EXPECT_EQ(screens.uI_MainHome->stage->ActiveSelf(), !c.opens);
    const int gate = std::string(c.tab) == "TroopSetting" ? 2 : 3;
    EXPECT_EQ(lobby.Shows("해당 컨텐츠는 " + std::to_string(gate) + "레벨에 오픈됩니다."), !c.opens);
    if (c.opens) {
      // The tab stays raised, and home brings the home page back.
      EXPECT_FALSE(lobby.probe.CanTap(std::string("Bottom/") + c.tab));
      ASSERT_TRUE(lobby.Tap("Bottom/MainHome"));
      EXPECT_TRUE(screens.uI_MainHome->stage->ActiveSelf());
    }
  }
}

TEST(LobbyMenuBar, OnlyTheRaisedTabMovesAndALoweredTabComesBackToRest) {
  LobbyFixture lobby({.level = 3});
  lobby.Lobby().startShop = [] {};
  UI_MenuBar& menu = *lobby.world.FindObjectOfType<UI_MenuBar>();
  Object& homeIcon = *menu.button_MainHome.button->Owner().Find("Icon");
  // Every tab's picture stands at the same place in its tab: the shop's, lowered, shows where that is.
  const glm::vec2 rest = RectTransform::Of(*menu.button_Shop.button->Owner().Find("Icon")).position;
  lobby.Frames(12);  // a fifth of a second into the hop
  EXPECT_TRUE(menu.button_MainHome.animation->IsPlaying());
  EXPECT_LT(RectTransform::Of(homeIcon).position.y, rest.y) << "the raised home tab's picture hops";
  EXPECT_FALSE(menu.button_Shop.animation->Enabled());
  ASSERT_TRUE(lobby.Tap("Bottom/Shop"));
  lobby.Frames(12);
  EXPECT_FALSE(menu.button_MainHome.animation->Enabled());
  EXPECT_EQ(RectTransform::Of(homeIcon).position, rest) << "a lowered tab stands still at its first pose";
  // Lowering must put back the whole first pose, scale included; merely stopping the animation
  // could leave the picture in the middle of its hop.
  EXPECT_EQ(glm::vec2(homeIcon.LocalScale()), glm::vec2(1, 1));
  EXPECT_TRUE(menu.button_Shop.animation->IsPlaying());
}

// The shop tab is locked until level 3, so at level 1 its tap leaves the count at 1; the gold
// counter is not held by that gate.
TEST(LobbyMenuBar, TheGoldCounterOpensTheShopBeforeTheShopTabDoes) {
  LobbyFixture lobby({.level = 1});
  int shop = 0;
  lobby.Lobby().startShop = [&] { ++shop; };
  ASSERT_TRUE(lobby.Tap("Top/Gold"));
  EXPECT_EQ(shop, 1);
  ASSERT_TRUE(lobby.Tap("Bottom/Shop"));
  EXPECT_EQ(shop, 1);
}

}  // namespace
}  // namespace ember

namespace ember {
namespace {

TEST(LobbyHome, AChangeOfLanguageRewritesTheLobbysWords) {
  test::LobbyFixture lobby;
  EXPECT_TRUE(lobby.Shows("무한 모드"));
  MainManager::Instance().langIdx = 1;
  SetCurrentLanguage(1);
  lobby.Lobby().levelMain->SetAllLanguage();
  lobby.Frames(1);
  for (const char* english : {"Infinite mode", "Emberwell Meadow", "Home", "Ranking"})
    EXPECT_TRUE(lobby.Shows(english));
  EXPECT_FALSE(lobby.Shows("무한 모드"));
  // The fixture's destructor does not put this setting back, so the test does. The checks above
  // are EXPECTs, which let it get here even when one of them fails.
  SetCurrentLanguage(0);
}

}  // namespace
}  // namespace ember

namespace ember {
namespace {

TEST(LobbyHome, TheStagePopupShowsTheBonusHeroStillToWinAndTheQuest) {
  struct Case {
    int stage, level;   // the player's progress
    const char* press;  // a sub-level shown on the first page
    const char* hero;   // the bonus hero's picture, or "" when the frame stays hidden
  };
  // Picture numbers run one below the hero's: 2-5 gives hero 20 + 2 = 22, shown as hero_21.
  // Progress of 2-4 leaves that hero still to win, while 2-6 is already past it.
  const Case cases[] = {
      {2, 4, "Stage2/Panel/Level5", "hero_21_portrait"},  // the next to clear: hero 20 + stage
      {2, 6, "Stage2/Panel/Level5", ""},                  // already won
      {1, 2, "Stage1/Panel/Level9", "hero_30_portrait"},  // not yet playable: shown as a promise
      {1, 2, "Stage1/Panel/Level3", ""},                  // no hero on this sub-level
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.press);
    test::LobbyFixture lobby({.stage = c.stage, .stageLevel = c.level});
    UI_MainHome& home = *lobby.Lobby().uI_MainHome;
    // The same quest stands for all nine sub-levels of both stages. Number 3 selects the third
    // quest text, kFirstQuest + 2, and the " + ?" marks a harder variant.
    StageData quest{.questNum = 3, .questValue = 3};
    StageInfo table{
        .stageDataInfos = {{"1", std::vector<StageData*>(9, &quest)}, {"2", std::vector<StageData*>(9, &quest)}}};
    home.stageInfo = &table;
    ASSERT_TRUE(lobby.Tap(c.press));
    EXPECT_EQ(home.charFrame->ActiveSelf(), *c.hero != '\0');
    if (*c.hero) {
      EXPECT_EQ(home.charImage->sprite, c.hero);
    }
    EXPECT_EQ(home.image_tile2_QuestInfo->text, home.texts.GetText(UI_MainHome::Texts::kFirstQuest + 2) + " + ?");
    // The page holds a plain pointer to this round's table, which is destroyed before the lobby
    // is, so the pointer is cleared first.
    home.stageInfo = nullptr;
  }
}

}  // namespace
}  // namespace ember

namespace ember {
namespace {

TEST(LobbyPopups, TheServerClientFindsThePromotionThanksInTheLobby) {
  test::LobbyFixture lobby;
  // Asked for through the MainManager and not through the lobby's own screens, so this checks that
  // loading the scene made the pop-up reachable from outside it.
  EventPopup* thanks = MainManager::Instance().uiManager->Event();
  ASSERT_NE(thanks, nullptr);
  thanks->EnableEventMessageGoods();
  lobby.Frames(1);
  EXPECT_TRUE(lobby.Shows("홍보 이벤트 참여를 완료했습니다."));
  EXPECT_TRUE(lobby.probe.CanTap("Message/Sheet/Ok"));
}

// Here the language is in the preferences before the lobby loads, not changed while it runs. The
// level notice and the promotion thanks are raised in different ways, and both must follow it.
TEST(LobbyPopups, AnEnglishPlayerReadsThePopUpsOwnMessagesInEnglish) {
  test::LobbyFixture lobby({}, 1);
  ASSERT_TRUE(lobby.Tap("Bottom/Shop"));
  EXPECT_TRUE(lobby.Shows("This opens at level 3."));
  ASSERT_TRUE(lobby.Tap("Message/Sheet/Ok"));
  MainManager::Instance().uiManager->Event()->EnableEventMessageGoods();
  lobby.Frames(1);
  EXPECT_TRUE(lobby.Shows("You have joined the promotion."));
}

// The lobby reads the same quest table as the battle's maps: 1-1 is the towers in their first variant, and 2-3
// the towers again, harder.
TEST(LobbyHome, TheStagePopupNamesTheQuestTheBattleWillRun) {
  struct Case {
    int stage;  // the player's, whose page the map opens on
    const char* press;
    bool harder;
  };
  // Each sub-level lies on the page the map opens on, and progress to level 4 means it is already
  // cleared. No table is put in by hand here, so stageInfo must come from loading the lobby.
  for (const Case& c : {Case{1, "Stage1/Panel/Level1", false}, Case{2, "Stage2/Panel/Level3", true}}) {
    SCOPED_TRACE(c.press);
    test::LobbyFixture lobby({.stage = c.stage, .stageLevel = 4});
    UI_MainHome& home = *lobby.Lobby().uI_MainHome;
    ASSERT_NE(home.stageInfo, nullptr);
    const std::string towers = home.texts.GetText(UI_MainHome::Texts::kFirstQuest);
    ASSERT_TRUE(lobby.Tap(c.press));
    EXPECT_EQ(home.image_tile2_QuestInfo->text, c.harder ? towers + " + ?" : towers);
  }
}

}  // namespace
}  // namespace ember
