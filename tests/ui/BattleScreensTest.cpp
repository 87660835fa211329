/*
 * Plays stage 1 headless on a virtual clock and checks that the world's time scale follows the
 * pause and level-up screens, and that the result banners follow the chosen language. SetUp builds
 * the app, runs some frames and then looks up the screens. The tests act mostly by taps and run a
 * few frames before they look at the result. TearDown also fails a test in which an error was
 * counted.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/App.h"
#include "battle/GameManager.h"
#include "battle/Level.h"
#include "battle/LevelMainGame.h"
#include "battle/StageOneBattle.h"
#include "content/battle/BattleScene.h"
#include "content/screens/ingame/IngameScreens.h"
#include "data/LanguageData.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiEvents.h"
#include "engine/ui/UiProbe.h"
#include "engine/util/Errors.h"
#include "platform/Clock.h"
#include "platform/TempFolder.h"
#include "ui/ingame/UI_Ingame.h"
#include "ui/ingame/UI_Pause.h"
#include "ui/ingame/UI_WeaponSelect.h"

namespace ember {
namespace {

/// Stage 1's battle as the game starts it, headless, with its screens.
class BattleScreensTest : public ::testing::Test {
protected:
  // Members are destroyed in reverse order, so the clock and the folder outlive the app that was
  // built with them.
  platform::VirtualClock clock;
  platform::TempFolder data;  // the tests run side by side
  std::unique_ptr<App> app;
  IngameScreens screens;

  void SetUp() override {
    Errors::Reset();
    app = test::StageOneBattle(clock, data.Path(), 7);  // straight into stage 1, past the start-up road
    Frames(30);
    World& world = app->GetWorld();
    screens = {world.FindObjectOfType<UI_Ingame>(), world.FindObjectOfType<UI_WeaponSelect>(),
               world.FindObjectOfType<UI_Pause>(), nullptr, nullptr};
  }
  // The screen handles go before the app whose world they came from. The errors are counted last,
  // so one raised while the app shuts down counts too.
  void TearDown() override {
    screens = {};
    app.reset();
    EXPECT_EQ(Errors::Count(), 0);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) app->Frame();
  }
  // With no current UiEvents nothing is tapped and a default Check is returned.
  UiProbe::Check Tap(std::string_view name) {
    UiEvents* events = UiEvents::Current();
    return events ? UiProbe(app->GetWorld()).Tap(*events, name) : UiProbe::Check{};
  }
};

TEST_F(BattleScreensTest, PauseStopsTheBattleAndContinueRunsItAgain) {
  World& world = app->GetWorld();
  ASSERT_TRUE(Tap("UI_Ingame/Pause"));
  Frames(2);
  EXPECT_EQ(world.GetTime().scale, 0);
  ASSERT_TRUE(Tap("Panel/Contents/Continue"));
  Frames(2);
  // Compared with zero and not with a fixed value, so the test does not depend on the speed at
  // which the battle runs.
  EXPECT_GT(world.GetTime().scale, 0);
  EXPECT_FALSE(screens.pause->IsOpen());
}

TEST_F(BattleScreensTest, TheBannersOfTheWinAndTheLossSpeakThePlayersLanguage) {
  const struct {
    int language;
    const char *win, *loss;
  } cases[] = {{0, "승리!", "패배"}, {1, "Victory!", "Defeated"}};
  // The language is set outside the app object, so it is put back at the end. The loop uses
  // EXPECT, which does not return early and so cannot skip that.
  const int before = CurrentLanguage();
  for (const auto& c : cases) {
    SetCurrentLanguage(c.language);
    // The battle is loaded again after each change of language, and its current instance is
    // fetched again below, since the earlier one belongs to the previous load.
    content::LoadBattle(app->GetWorld(), 1);
    Frames(3);
    const LevelMainGame& battle = *LevelMainGame::Current();
    EXPECT_EQ(battle.winObject->Find("Banner")->Get<Label>()->VisibleText(), c.win);
    EXPECT_EQ(battle.endObject->Find("Banner")->Get<Label>()->VisibleText(), c.loss);
  }
  SetCurrentLanguage(before);
}

TEST_F(BattleScreensTest, ALevelUpStopsTheBattleUntilACardIsChosen) {
  World& world = app->GetWorld();
  Level& level = *GameManager::instance->Owner().Get<Level>();
  if (!level.gold) {  // the filler fills an offer from a pool that has nothing left
    level.gold = std::make_shared<UpgradeData>();
    level.gold->upgradeType = UpgradeType::Gold;
    level.gold->Name = "Gold";
    level.gold->icon = "icon_coin";
  }
  level.PlusLevel_Dev();
  Frames(2);
  ASSERT_TRUE(screens.weaponSelect->IsOpen());
  // The open offer must hold time at zero; choosing a card has to close it and let time run again
  // within two frames.
  EXPECT_EQ(world.GetTime().scale, 0);
  ASSERT_TRUE(Tap("Card1"));
  Frames(2);
  EXPECT_FALSE(screens.weaponSelect->IsOpen());
  EXPECT_GT(world.GetTime().scale, 0);
  EXPECT_EQ(level.level, 2);
}

}  // namespace
}  // namespace ember
