#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeroScreenFixture.h"
#include "core/MainManager.h"
#include "data/PreferenceKeys.h"
#include "engine/Services.h"
#include "engine/scene/World.h"
#include "net/ApiHarness.h"
#include "ui/tutorial/UI_Tutorial.h"

namespace ember {
namespace {

/// The tutorial on its own: thirty-two plain masks, the scene's actions recorded, the progress in a store of
/// its own, and the root manager with its scripted server.
struct TutorialTest : HeroScreenFixture {
  testing_net::TemporaryPreferences prefs;
  UI_Tutorial* tutorial = nullptr;
  Object* endPopup = nullptr;
  std::vector<std::string> actions;
  bool cleared[3] = {false, false, false};

  /// A tutorial made as a scene makes it, after an app start (nothing dispatched yet) with this stored progress.
  UI_Tutorial& Make(int storedStep, int storedContent, std::string mainEvent = "1") {
    MainManager& mm = StartRoot();
    Services::Get().preferences = &prefs.store;
    if (storedStep) prefs.store.SetInt(prefs::kTutorialProgress, storedStep);
    if (storedContent) prefs.store.SetInt(prefs::kTutorialContent, storedContent);
    mm.records().userInfo.mainEventStatus = std::move(mainEvent);
    mm.clientStartChecker = 0;
    Object& object = world.Create("Tutorial");
    object.SetActive(false);  // fields first, as the scene's builder sets them
    auto& made = object.Add<UI_Tutorial>();
    for (int k = 0; k < 32; ++k) made.tutoBackground.emplace_back(object.Child("Mask_" + std::to_string(k)));
    endPopup = &object.Child("End");
    endPopup->SetActive(false);
    made.tutoEndPopup = *endPopup;
    auto note = [this](std::string what) { return [this, what] { actions.push_back(what); }; };
    made.openAchievements = note("achievements");
    made.openRunes = note("runes");
    made.openShop = note("shop");
    made.startStageTimeline = note("timeline");
    made.mask4_1Event = note("close hero pop-up");
    made.stageCleared = [this](int level) { return level >= 1 && level <= 2 && cleared[level]; };
    object.SetActive(true);
    Tick();
    tutorial = &made;
    return made;
  }
  int Mask() const { return tutorial->ShownMask(); }
  int StoredStep() const { return prefs.store.GetInt(prefs::kTutorialProgress); }
  int StoredContent() const { return prefs.store.GetInt(prefs::kTutorialContent); }
  bool ToldServerItEnded() const {
    for (const auto& request : transport.requests)
      if (request.url.ends_with("SetServerUpdate") && request.body.find("\"actionType\":11") != std::string::npos)
        return true;
    return false;
  }
};

// A player who never leaves the app meets every mask in the guide's order, each after the trigger that the
// step waits for; the two stage steps wait for their wins.
TEST_F(TutorialTest, AWholeRunShowsTheMasksInOrderAndEndsWithTheServerTold) {
  Make(0, 0);
  tutorial->TutorialCall();  // the lobby's start
  struct Beat {
    int mask;
    int step;  // the step the tutorial stands at afterwards
  };
  const std::vector<Beat> beats = {{1, 1},  {2, 1},  {3, 2},  {4, 2},  {5, 2},  {-1, 2}, {6, 3},  {7, 3},  {8, 3},
                                   {9, 3},  {10, 3}, {11, 3}, {12, 3}, {-1, 4}, {13, 4}, {14, 4}, {15, 4}, {16, 4},
                                   {17, 4}, {8, 5},  {13, 5}, {20, 5}, {0, 5},  {21, 5}, {0, 6},  {22, 6}, {23, 6},
                                   {24, 7}, {27, 7}, {28, 7}, {29, 8}, {30, 8}, {31, 8}, {-1, 9}};
  for (size_t i = 0; i < beats.size(); ++i) {
    if (i > 0) {
      if (beats[i - 1].step == 4 && beats[i].step == 4 && beats[i - 1].mask == -1) cleared[1] = true;
      if (beats[i - 1].mask == 8 && beats[i - 1].step == 5) cleared[2] = true;
      tutorial->TutorialCall();
    }
    EXPECT_EQ(Mask(), beats[i].mask) << "beat " << i;
    EXPECT_EQ(tutorial->Progress(), beats[i].step) << "beat " << i;
  }
  EXPECT_EQ(actions, (std::vector<std::string>{"timeline", "close hero pop-up"}));
  EXPECT_TRUE(endPopup->ActiveSelf());
  EXPECT_FALSE(ToldServerItEnded());

  tutorial->Tuto_PopupClose();
  EXPECT_TRUE(tutorial->TutoClear());
  EXPECT_FALSE(endPopup->ActiveSelf());
  EXPECT_TRUE(ToldServerItEnded());
  EXPECT_EQ(StoredStep(), 9);
  EXPECT_EQ(StoredContent(), 9);
  // Finished: a later trigger changes nothing.
  const size_t sent = transport.requests.size();
  tutorial->TutorialCall();
  EXPECT_EQ(Mask(), -1);
  EXPECT_EQ(transport.requests.size(), sent);
}

// After an app start nothing is half seen: the step the player stood in starts over, or moves on to what it
// left open, and the two stage steps send a player without their win back to the stage.
TEST_F(TutorialTest, AfterARestartEachStepStartsWhereTheScreensAreAndNeverPastAStageNotWon) {
  struct Case {
    int step, content;
    bool won11, won12;
    int mask, stepAfter;
    const char* action;
  };
  const Case cases[] = {
      {1, 1, false, false, 1, 1, ""},     {1, 2, false, false, 2, 1, "achievements"},
      {1, 3, false, false, 4, 2, ""},     {2, 2, false, false, 4, 2, ""},
      {2, 3, false, false, 4, 2, ""},     {2, 4, false, false, 7, 3, ""},
      {3, 2, false, false, 7, 3, ""},     {3, 7, false, false, 7, 3, ""},
      {4, 1, false, false, 7, 3, ""},     {4, 3, false, false, 7, 3, ""},
      {4, 1, true, false, 13, 4, ""},     {4, 3, true, false, 13, 4, ""},
      {4, 4, true, false, 17, 4, ""},     {5, 1, true, false, 17, 4, ""},
      {5, 3, true, true, 13, 5, ""},      {5, 5, true, true, 13, 6, ""},
      {6, 3, true, true, 13, 6, ""},      {7, 2, true, true, 28, 7, "runes"},
      {7, 3, true, true, 28, 7, "runes"}, {8, 2, true, true, 31, 8, "shop"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "stored " << c.step << "/" << c.content);
    actions.clear();
    cleared[1] = c.won11;
    cleared[2] = c.won12;
    Make(c.step, c.content);
    tutorial->TutorialCall();
    EXPECT_EQ(Mask(), c.mask);
    EXPECT_EQ(tutorial->Progress(), c.stepAfter);
    EXPECT_EQ(actions.empty() ? std::string() : actions.front(), c.action);
    EXPECT_FALSE(ToldServerItEnded());
    world.Destroy(tutorial->Owner());
    Tick();
    TearDown();
  }
}

TEST_F(TutorialTest, TheLastStepEndsTheGuideWithoutLookingForARecordOfItsOwn) {
  Make(9, 1);
  tutorial->TutorialCall();
  EXPECT_TRUE(tutorial->TutoClear());
  EXPECT_EQ(Mask(), -1);
  EXPECT_TRUE(ToldServerItEnded());
}

TEST_F(TutorialTest, AGuideTheServerKnowsFinishedShowsNothingAndSendsNothing) {
  Make(3, 3, "11");
  tutorial->TutorialCall();
  EXPECT_TRUE(tutorial->TutoClear());
  EXPECT_EQ(Mask(), -1);
  EXPECT_FALSE(ToldServerItEnded());
}

TEST_F(TutorialTest, ARefusedNicknameKeepsTheNameStepOpenUntilANameIsTaken) {
  Make(2, 1);
  tutorial->TutorialCall();                 // mask 4 (fresh start of the step)
  tutorial->TutorialCall();                 // profile opened: mask 5
  tutorial->TutorialCall();                 // name pop-up opened: no mask
  tutorial->SetNicknameChangeCode(-10105);  // the server refused the name
  tutorial->TutorialCall();
  EXPECT_EQ(Mask(), -1);
  EXPECT_EQ(tutorial->Progress(), 2);
  tutorial->TutorialCall();  // the pop-up is used again
  tutorial->SetNicknameChangeCode(0);
  tutorial->TutorialCall();
  EXPECT_EQ(Mask(), 6);
  EXPECT_EQ(tutorial->Progress(), 3);
}

TEST_F(TutorialTest, TheSkipButtonEndsTheGuideOnceAndLaterTriggersDoNothing) {
  Make(4, 2);
  cleared[1] = true;
  tutorial->TutorialCall();
  ASSERT_EQ(Mask(), 13);
  tutorial->EndTutoForceQuit();
  EXPECT_EQ(Mask(), -1);
  EXPECT_TRUE(ToldServerItEnded());
  const size_t sent = transport.requests.size();
  tutorial->TutorialCall();
  EXPECT_EQ(Mask(), -1);
  EXPECT_EQ(transport.requests.size(), sent);
}

}  // namespace
}  // namespace ember
