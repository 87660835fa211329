/*
 * Tests the quest screen at two levels: static rules on plain quest lists, and a built screen fed
 * through the root manager's records. The fixture fills the quest list, builds the screen, ticks
 * the world once and opens the tutorial tab; each test then moves to the tab it needs. A claim is
 * followed out to the transport, where the body of the open request is compared as exact text.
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
#include "ui/lobby/heroes/UI_Achieve.h"

namespace ember {
namespace {

// The id doubles as the sequence number, and the counts stay text, as the record holds them. A
// `yn` of "2" makes the screen swap the claim button for panel_GetReward.
api::QuestListInfo Quest(const char* id, const char* type, const char* clear, const char* total, const char* yn,
                         const char* name = "Quest") {
  api::QuestListInfo quest;
  quest.questId = id;
  quest.questSeq = id;
  quest.questType = type;
  quest.clearCount = clear;
  quest.totalCount = total;
  quest.rewardYN = yn;
  quest.rewardItem = "1_500";
  quest.questName = name;
  return quest;
}

TEST(HeroesAchieveRules, IdsSortAsTextAndTheTutorialStepFollowsFinishedQuests) {
  const auto sorted = UI_Achieve::Sorted(
      {Quest("2", "1", "1", "1", "1"), Quest("3", "1", "1", "1", "1"), Quest("10", "1", "1", "1", "1")});
  // Compared as text, "1" comes before "2", so "10" leads; by number it would be last.
  EXPECT_EQ(sorted[0].questId, "10");
  EXPECT_EQ(sorted[1].questId, "2");
  int stored = 0;
  const std::vector<api::QuestListInfo> tutorial = {Quest("2", "1", "1", "1", "2"), Quest("3", "1", "1", "1", "2"),
                                                    Quest("4", "1", "2", "2", "1"), Quest("5", "1", "0", "1", "1")};
  // Quests 2 to 4 have full counts, so 4 is the highest finished id even though its `yn` is still
  // "1": 4 is stored and the step is 4 + 1 = 5. Quest 5 stands at 0 of 1 and does not count.
  EXPECT_EQ(UI_Achieve::TutorialStepFrom(tutorial, 0, &stored), 5);
  EXPECT_EQ(stored, 4);
  const std::vector<api::QuestListInfo> gap = {Quest("2", "1", "1", "1", "2"), Quest("6", "1", "1", "1", "2")};
  EXPECT_EQ(UI_Achieve::TutorialStepFrom(gap, 0, &stored), 7);  // a missing quest is passed over
  // The 12 passed in is above the highest finished quest, 6, so the step is 12 + 1 = 13.
  EXPECT_EQ(UI_Achieve::TutorialStepFrom(gap, 12, &stored), 13);
  EXPECT_EQ(stored, 12);
}

struct AchieveFixture : HeroScreenFixture {
  UI_Achieve* screen = nullptr;

  void SetUp() override {
    MainManager& mm = StartRoot();
    // The three quests of type "2" cover a partly done one, a full one not yet claimed and a
    // claimed one; type "4" must stay off tab 1.
    mm.records().questList.totalAchieveList.listInfo = {
        Quest("12", "2", "3", "5", "1", "Buy five goods"), Quest("13", "2", "5", "5", "1", "Watch an ad"),
        Quest("14", "2", "1", "1", "2", "Open the shop"), Quest("15", "4", "1", "3", "1", "Clear stage 3")};
    Object& canvas = world.Create("LobbyCanvas");
    canvas.Add<Canvas>();
    screen = &content::heroes::BuildAchieveScreen(canvas);
    world.Tick();
    screen->StartOnTutorialTab();
  }
  // Throws when no row matches, so a wrong number ends the test instead of giving back a null row.
  AchievePanel& Row(int seq) {
    for (const Ref<AchievePanel>& row : screen->achievePanels) {
      if (row->questSeq == seq) return *row;
    }
    throw std::logic_error("no row");
  }
};

TEST_F(AchieveFixture, ShowsProgressAndOnlyFinishedQuestsCanBeClaimed) {
  screen->Click_QuestBtn(1);
  EXPECT_EQ(Row(12).achieveNumTxt->VisibleText(), "3/5");
  EXPECT_FLOAT_EQ(Row(12).achievePercent->Value(), 0.6f);
  EXPECT_FALSE(Row(12).rewardBtn->Interactable());
  EXPECT_TRUE(Row(13).rewardBtn->Interactable());
  EXPECT_TRUE(Row(14).panel_GetReward->ActiveSelf());
  EXPECT_FALSE(Row(14).rewardBtn->Owner().ActiveSelf());
  EXPECT_FALSE(Row(15).Owner().ActiveSelf());  // another class's tab
  // Quest 13 is full and unclaimed, which lights the mark at index 1; quest 15, at 1 of 3, lights
  // none at index 3.
  EXPECT_TRUE(screen->notice_Achieves[1]->ActiveSelf());
  EXPECT_FALSE(screen->notice_Achieves[3]->ActiveSelf());
  Row(13).Click_RewardBtn();
  world.Tick();
  EXPECT_EQ(transport.Open().body, R"({"actionType":302,"value1":13,"value2":0,"value3":0,"value4":0})");
}

TEST_F(AchieveFixture, LooksRightInBothLanguages) {
  ScreenShots shots(world);
  ScreenShots::InBothLanguages([&](const std::string& tag) {
    screen->Enable_UIAchieve(true);
    screen->Click_QuestBtn(1);
    for (int i = 0; i < 20; ++i) world.Tick();
    shots.Checked("achieve_" + tag);
  });
}

}  // namespace
}  // namespace ember
