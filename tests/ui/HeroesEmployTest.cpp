/*
 * Tests recruiting: the roulette's steps as a plain rule, then the page from the press through the
 * scripted answer to the end of the roll. The page tests keep one order: press, tick so the
 * request reaches the transport, answer it, tick so the page takes the answer in, then skip the
 * roll. Calls to the touch-blocking hook are logged in `blocked`, so both their order and their
 * number can be checked.
 */
#include <gtest/gtest.h>

#include <filesystem>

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
#include "ui/lobby/heroes/EmployRules.h"
#include "ui/lobby/heroes/UI_EmployPage.h"

namespace ember {
namespace {

TEST(HeroesRoulette, LandsOnTheWonCardAfterItsLaps) {
  // Step i lights card i % inPlay. With two cards and card 1 won, 11 + 4 + 3 = 18 steps end at
  // index 17, and 17 % 2 = 1.
  const struct {
    int inPlay, won, quick, slow, slowest;
  } cases[] = {{2, 1, 11, 4, 3}, {3, 0, 15, 6, 4}, {1, 0, 5, 2, 2}};
  for (const auto& c : cases) {
    const std::vector<float> steps = employ::RouletteSteps(c.inPlay, c.won);
    // The floats are compared exactly, so the steps must hold these very values and not sums that
    // come close.
    EXPECT_EQ(std::count(steps.begin(), steps.end(), 0.1f), c.quick);
    EXPECT_EQ(std::count(steps.begin(), steps.end(), 0.3f), c.slow);
    EXPECT_EQ(std::count(steps.begin(), steps.end(), 0.5f), c.slowest);
    EXPECT_EQ(int(steps.size() - 1) % c.inPlay, c.won);  // the last step lights the won card
  }
}

struct EmployFixture : HeroScreenFixture {
  UI_EmployPage* page = nullptr;
  std::vector<bool> blocked;

  void SetUp() override {
    MainManager& mm = StartRoot();
    mm.ResetEmployCards();
    mm.records().userInfo.goldPoint = "20000";
    mm.records().userInfo.itemTicket = "0|2";
    DataContainer& data = mm.dataContainer();
    // Sprites count from 0 and chrNum from 1: hero 5 has sprite hero_04 and tier (5 - 1) % 4 + 1 =
    // 1. The scripted answers name heroes 3, 6 and 8, which must be in this list.
    for (int hero = 1; hero <= 8; ++hero) {
      data.characterInfoList.push_back({.chrSprite = fmt::format("hero_{:02}", hero - 1),
                                        .chrNum = std::to_string(hero),
                                        .tier = std::to_string((hero - 1) % 4 + 1)});
    }
    auto [canvas, popups] = LobbyCanvas();
    page = &content::heroes::BuildEmployPage(canvas, popups);
    page->blockTouches = [this](bool on) { blocked.push_back(on); };
    popups.SetAsLastSibling();
    world.Tick();
    page->Open();
  }
};

TEST_F(EmployFixture, TouchesStayBlockedFromTheSendToTheEndOfTheRoulette) {
  page->OnClick_StartByGold();
  // The block is already on at the press, before a tick has sent anything.
  EXPECT_EQ(blocked, (std::vector<bool>{true}));
  page->OnClick_StartByTicket();  // a second press while the first is out sends nothing
  Tick();
  ASSERT_EQ(transport.requests.size(), 1u);
  EXPECT_EQ(transport.requests[0].body, R"({"actionType":2,"seq":0})");
  // The last field marks the card won: "6|0|1" is second in the list, so card 1 must show getObj.
  transport.Answer(transport.Open(), R"({"result":0,"list":[{"data":"3|0|0"},{"data":"6|0|1"},{"data":"8|0|0"}]})");
  Tick(3);
  EXPECT_TRUE(page->rolling);
  EXPECT_EQ(blocked, (std::vector<bool>{true}));
  // Ends the roll at once, which adds the one `false` to the log.
  page->SkipGacha();
  EXPECT_EQ(blocked, (std::vector<bool>{true, false}));
  EXPECT_TRUE(page->gambleCandidateList[1].getObj->ActiveSelf());
  EXPECT_TRUE(page->moreBtn->ActiveSelf());
  EXPECT_EQ(MainManager::Instance().employCount, 1);
}

TEST_F(EmployFixture, TheSetSurvivesLeavingThePage) {
  page->OnClick_StartByTicket();
  Tick();
  transport.Answer(transport.Open(), R"({"result":0,"list":[{"data":"3|0|1"},{"data":"6|0|0"},{"data":"8|0|0"}]})");
  Tick(3);
  page->SkipGacha();
  // Hides and reopens the page with no new answer, so the cards, the mark on card 0 and the button
  // for more must come from the set already drawn.
  page->page->SetActive(false);
  page->Open();
  EXPECT_TRUE(page->gambleCandidateList[0].getObj->ActiveSelf());
  EXPECT_FALSE(page->gambleCandidateList[1].getObj->ActiveSelf());
  EXPECT_TRUE(page->moreBtn->ActiveSelf());
  EXPECT_EQ(page->gambleCandidateList[2].charCode, "8");
}

TEST_F(EmployFixture, LooksRightInBothLanguages) {
  page->OnClick_StartByTicket();
  Tick();
  transport.Answer(transport.Open(), R"({"result":0,"list":[{"data":"3|0|0"},{"data":"6|0|1"},{"data":"8|0|0"}]})");
  Tick(3);
  page->SkipGacha();
  ScreenShots shots(world);
  ScreenShots::InBothLanguages([&](const std::string& tag) {
    page->Open();
    Tick(20);
    shots.Checked("recruit_" + tag);
  });
}

}  // namespace
}  // namespace ember
