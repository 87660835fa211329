/*
 * Drives the battle's screens one call at a time and compares what they show, and what they ask of
 * the host, with what is expected. Each test builds its own canvas, host and screens through
 * ScreensFixture, so little but statics can pass from one test to the next. Handlers are called
 * directly, not through taps, after an Init call where keys or buttons are exercised; the host's
 * records (paused, ads, reports, gold) then tell what happened. Beyond the fixture's one frame,
 * time passes only where a test ticks the world.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "IngameFixture.h"
#include "battle/GameManager.h"
#include "battle/StageData.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/util/Errors.h"
#include "platform/Files.h"
#include "ui/ingame/UI_GameResult.h"
#include "ui/ingame/UI_Ingame.h"
#include "ui/ingame/UI_Pause.h"
#include "ui/ingame/UI_WeaponSelect.h"
#include "ui/ingame/UpgradeButton.h"

namespace ember {
namespace {

struct ScreensFixture : test::IngameFixture {
  // The base class is built before this initializer runs, so the canvas and host already exist,
  // and the screens exist before the constructor ticks the world.
  IngameScreens screens = BuildIngameScreens(canvas, host, nullptr);
  ScreensFixture() { world.Tick(); }
};

TEST(IngameHud, ClockTextFollowsTheLanguage) {
  struct Case {
    float seconds;
    int language;
    std::string text;
  };
  for (const Case& c : {Case{0, 1, "00h00m00s"}, Case{3725.4f, 1, "01h02m05s"}, Case{3725.4f, 0, "01시02분05초"},
                        Case{360000, 2, "100h00m00s"}, Case{59.99f, 1, "00h00m59s"}, Case{10, 3, ""}})
    EXPECT_EQ(UI_Ingame::ClockText(c.seconds, c.language), c.text) << c.seconds << " s, language " << c.language;
}

TEST(IngameHud, StageBarHoldsWhileLockedAndResumesWhereItStopped) {
  ScreensFixture ui;
  UI_Ingame& hud = *ui.screens.hud;
  hud.UpdateSliderTime(225);
  EXPECT_FLOAT_EQ(hud.slider_Stage->Value(), 0.5f);
  // The battle holds the bar while the middle boss lives: two seconds pass, the bar stands.
  hud.UpdateSliderTime(150);
  hud.isTimeSliderLock = true;
  for (int frame = 1; frame <= 120; ++frame) {
    ui.world.Tick();
    hud.UpdateSliderTime(150 + float(frame) / 60);
  }
  EXPECT_NEAR(hud.slider_Stage->Value(), 150.0f / 450, 1e-4f);
  hud.isTimeSliderLock = false;
  ui.world.Tick();
  // The two held seconds must not count: the bar stays near 150 / 450 = 0.3333, while the plain
  // clock would give about 152 / 450 = 0.3378, well outside the 0.001 allowed.
  hud.UpdateSliderTime(152 + 1.0f / 60);
  EXPECT_NEAR(hud.slider_Stage->Value(), 150.0f / 450, 1e-3f);
  // Past its end the bar locks itself.
  hud.UpdateSliderTime(460);
  // Even with the two held seconds taken off, 458 is past 450. The bar sets the same flag the
  // battle uses to hold it.
  EXPECT_TRUE(hud.isTimeSliderLock);
  EXPECT_FLOAT_EQ(hud.slider_Stage->Normalized(), 1);
}

TEST(IngameHud, PortraitWaitsForALeaderThenFollowsIt) {
  ScreensFixture ui;
  Object& battle = ui.world.Create("Battle");
  auto& registry = battle.Add<GameManager>();
  GameManager::instance = registry;
  const int errors = Errors::Count();
  ui.world.Tick();  // nobody leads yet: nothing to copy, and nothing breaks
  EXPECT_EQ(ui.screens.hud->centerCharImage->sprite, "");
  EXPECT_EQ(Errors::Count(), errors);
  Object& member = ui.world.Create("PlayerCharacter_1");
  member.Child("Hero").Add<SpriteRenderer>().sprite = "hero_03";
  registry.currentCenterCharacter = member;
  ui.world.Tick();
  EXPECT_EQ(ui.screens.hud->centerCharImage->sprite, "hero_03");
  // The static outlives this world, so leaving it set would hand later tests a registry whose
  // object is gone.
  GameManager::instance = nullptr;
}

TEST(IngameHud, PauseButtonPausesAndTheBackKeyContinues) {
  ScreensFixture ui;
  ui.screens.hud->Init_UI_Ingame();
  ui.screens.pause->Init_UI_Pause();
  ui.host.backAction();
  EXPECT_TRUE(ui.host.paused);
  EXPECT_TRUE(ui.screens.pause->IsOpen());
  ui.host.backAction();
  EXPECT_FALSE(ui.host.paused);
  EXPECT_FALSE(ui.screens.pause->IsOpen());
}

// Level 8 overrides the kind, so a weapon card and a gold card both turn purple there; at the
// lower levels here the kind picks the frame.
TEST(WeaponSelect, CardFramesFollowKindAndLevel) {
  ScreensFixture ui;
  struct Case {
    UpgradeType type;
    bool weapon;
    int level;
    std::string frame;
  };
  for (const Case& c :
       {Case{UpgradeType::WeaponUnlock, true, 1, "card_blue"}, Case{UpgradeType::ItemUpgrade, false, 4, "card_green"},
        Case{UpgradeType::Gold, false, 1, "card_gold"}, Case{UpgradeType::WeaponUpgrade, true, 8, "card_purple"},
        Case{UpgradeType::Gold, false, 8, "card_purple"}}) {
    UpgradeData card;
    card.upgradeType = c.type;
    card.isWeapon = c.weapon;
    card.upgradeLevel = c.level;
    EXPECT_EQ(ui.screens.weaponSelect->CardFrame(card), c.frame) << int(c.type) << " level " << c.level;
  }
}

TEST(WeaponSelect, OfferPausesAndShowsOnlyTheCardsDrawn) {
  ScreensFixture ui;
  UI_WeaponSelect& select = *ui.screens.weaponSelect;
  select.Init_UI_WeaponSelect();
  auto gold = std::make_shared<UpgradeData>();
  gold->upgradeType = UpgradeType::Gold;
  gold->Name = "Gold";
  select.OpenPanel({gold, gold});
  EXPECT_TRUE(ui.host.paused);
  EXPECT_TRUE(select.IsOpen());
  EXPECT_TRUE(select.upgradeButtons[1]->Owner().ActiveSelf());
  EXPECT_FALSE(select.upgradeButtons[2]->Owner().ActiveSelf());
  EXPECT_EQ(select.upgradeButtons[0]->itemName->text, "Gold");
  EXPECT_FALSE(select.upgradeButtons[0]->pips[0]->Owner().ActiveSelf());  // gold has no levels
  // One redraw per level-up: the ad button goes once used.
  select.ClickButton_RefreshAD();
  EXPECT_EQ(ui.host.ads, std::vector<int>{UI_WeaponSelect::kRedrawAd});
  EXPECT_FALSE(select.button_Refresh_ad->ActiveSelf());
  select.ClickButton_Bar1();
  EXPECT_FALSE(ui.host.paused);
  EXPECT_FALSE(select.IsOpen());
}

/// Every tip of a weapon or charm card, in both languages, as the card shows it: charm numbers filled in and
/// the sum of the levels below added.
std::vector<std::string> CardTips() {
  std::vector<std::string> tips;
  const auto assets = platform::Files::FindAssets();
  for (const char* file : {"weapon_tips.json", "charm_tips.json"}) {
    std::ifstream in(assets / "text" / file);
    const nlohmann::json table = nlohmann::json::parse(in);
    for (const auto& row : table.at("texts"))
      for (std::string tip : row) {
        // Each round replaces the first @ left, and the loop ends because the inserted digits hold
        // none. The tip is a copy, so the table stays as read.
        for (size_t at = tip.find('@'); at != std::string::npos; at = tip.find('@')) tip.replace(at, 1, "100");
        if (std::string(file) == "charm_tips.json") tip += "(Cumulative 100%)";
        tips.push_back(tip);
      }
  }
  return tips;
}

TEST(WeaponSelect, EveryCardTipFitsItsCard) {
  ScreensFixture ui;
  UI_WeaponSelect& select = *ui.screens.weaponSelect;
  select.Init_UI_WeaponSelect();
  auto card = std::make_shared<UpgradeData>();
  card->upgradeType = UpgradeType::WeaponUpgrade;
  card->isWeapon = true;
  const std::vector<std::string> tips = CardTips();
  // With an empty or short table the loop below would pass while measuring little or nothing.
  ASSERT_GT(tips.size(), 300u);
  for (const std::string& tip : tips) {
    // One card object serves every round, so its text changes before the offer opens, and a frame
    // passes with the new text before the label is measured.
    card->itemInfo = tip;
    select.OpenPanel({card});
    ui.world.Tick();
    Label& label = *select.upgradeButtons[0]->itemInfo;
    EXPECT_LE(label.PreferredHeight(), label.Rect().Size().y + 0.5f) << tip;
    select.ClickButton_Bar1();
  }
}

// In the other tests pressing a card is what lifts the pause; an empty offer has no card to press,
// so it must not pause at all.
TEST(WeaponSelect, AnOfferWithoutCardsNeverStopsTheBattle) {
  ScreensFixture ui;
  ui.screens.weaponSelect->OpenPanel({});
  EXPECT_FALSE(ui.host.paused);
  EXPECT_FALSE(ui.screens.weaponSelect->IsOpen());
}

struct ResultCase {
  const char* name;
  int mode;
  bool won;
  float infiniteTime;
  GameResultReport report;
};

class GameResultReports : public testing::TestWithParam<ResultCase> {};

// A win needs SetWinReport before Complete can be pressed; a loss does not. Direct calls pass by
// the disabled button, so the handlers must refuse repeats themselves: 37 coins book 37 gold, not
// 74 after a second click.
TEST_P(GameResultReports, OneReportPerBattle) {
  const ResultCase& c = GetParam();
  ScreensFixture ui;
  UI_GameResult& result = *ui.screens.result;
  ui.host.gameMode = c.mode;
  ui.host.coins = 37;
  ui.host.infiniteTime = c.infiniteTime;
  result.Init_UI_GameResult();
  if (c.won) {
    ui.host.won = true;
    result.PrintTextResult_WIN();
    result.SetWinReport(452, 1, 2, "37");
  } else {
    result.PrintTextResult_GameOver();
  }
  result.Start_UI_GameResult();
  ASSERT_TRUE(result.button_Complete->Get<Button>()->Interactable());
  result.ClickButton_Complete();
  result.ClickButton_Complete();
  result.ClickButton_AD2x();  // an ad after Complete books nothing more
  ASSERT_EQ(ui.host.reports.size(), 1u);
  EXPECT_EQ(ui.host.reports[0], c.report);
  EXPECT_EQ(ui.host.gold, 37);
  EXPECT_FALSE(result.button_Complete->Get<Button>()->Interactable());
}

// 124.5 becomes 124 because a half goes to the even neighbour; 125.5 would become 126. The last
// argument names the cases for gtest, which needs unique names without spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Modes, GameResultReports,
    testing::Values(
        ResultCase{"MissionWin", game_mode::kMission, true, 0, {"12", "1", "2", "1", "452", "37", ""}},
        ResultCase{"MissionLoss", game_mode::kMission, false, 0, {"12", "0", "0", "2", "0", "37", ""}},
        ResultCase{
            "InfiniteHalfRoundsToEven", game_mode::kInfinite, false, 124.5f, {"22", "0", "0", "0", "124", "37", ""}}),
    [](const testing::TestParamInfo<ResultCase>& info) { return std::string(info.param.name); });

TEST(GameResult, DoubledCoinsAreReportedOnceAndNotBeforeTheOutcomeIsKnown) {
  ScreensFixture ui;
  UI_GameResult& result = *ui.screens.result;
  ui.host.coins = 10;
  ui.host.won = true;
  result.Init_UI_GameResult();
  result.Start_UI_GameResult();  // a win whose values are not in yet
  EXPECT_FALSE(result.button_Complete->Get<Button>()->Interactable());
  result.SetWinReport(300, 1, 1, "10");  // as the win's presentation ends, with the screen open
  EXPECT_TRUE(result.button_Complete->Get<Button>()->Interactable());
  result.ClickButton_AD2x();
  // The click has already granted the ad and reported 10 x 2 = 20 coins, so this call must add
  // neither a report nor gold.
  result.Callback_AfterWatchAD_AD2X();  // a late second grant of the same ad
  ASSERT_EQ(ui.host.reports.size(), 1u);
  EXPECT_EQ(ui.host.reports[0].gameResource, "20");
  EXPECT_EQ(ui.host.gold, 20);
}

}  // namespace
}  // namespace ember
