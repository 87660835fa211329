#include <gtest/gtest.h>

#include "app/App.h"
#include "app/Headless.h"
#include "battle/BattleRun.h"
#include "battle/IntroAnimationEvent.h"
#include "battle/IntroGameSystem.h"
#include "battle/LevelMainGame.h"
#include "battle/StageData.h"
#include "content/battle/BattleScene.h"
#include "content/intro/IntroScenes.h"
#include "core/MainManager.h"
#include "engine/animation/Timeline.h"
#include "engine/scene/World.h"
#include "engine/util/Errors.h"
#include "net/ApiHarness.h"
#include "platform/Clock.h"
#include "platform/TempFolder.h"
#include "ui/tutorial/UI_IntroGame.h"

namespace ember {
namespace {

using State = IntroGameSystem::IntroGameState;

/// The intro run as the title starts it: the battle scene in intro mode with the intro's field, against a
/// scripted server.
struct IntroRunTest : testing::Test {
  platform::TempFolder folder;
  platform::VirtualClock clock;
  testing_net::FakeTransport transport;
  std::unique_ptr<App> app;
  IntroGameSystem* intro = nullptr;

  void SetUp() override {
    Errors::Reset();
    MainManager::transportOverride = &transport;
    AppOptions options = test::Headless(3, folder.Path());
    app = std::make_unique<App>(options, clock);
    app->Frame();
    MainManager& mm = MainManager::Instance();
    if (!mm.childChildMainManager) mm.InitMainManager();
    BattleRun run;
    run.gameMode = game_mode::kIntro;
    run.attackTeam = {"hero_0", "hero_33", "", "", ""};
    BattleRun::Current() = run;
    World& world = app->GetWorld();
    world.LoadScene(content::kBattleScene);
    world.LoadScene(content::kIntroMap, World::LoadMode::Added);
    Frames(3);
    intro = LevelMainGame::Current() ? LevelMainGame::Current()->introGameSystem.Get() : nullptr;
  }
  void TearDown() override {
    app.reset();
    MainManager::transportOverride = nullptr;
    BattleRun::Current() = BattleRun{};
    EXPECT_EQ(Errors::Count(), 0);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) app->Frame();
  }
  void Seconds(float seconds) { Frames(int(seconds * 60)); }
  int Reports() const {
    int sent = 0;
    for (const auto& request : transport.requests)
      if (request.url.ends_with("SetGameResult") && request.body.find("\"gameCode\":31") != std::string::npos) ++sent;
    return sent;
  }
};

TEST_F(IntroRunTest, TheStoryRunsItsStepsAndTheFirstFightEndsOnceNoWeakEnemyIsLeft) {
  ASSERT_NE(intro, nullptr);
  ASSERT_NE(intro->introAnimationEvent.Get(), nullptr) << "the cut-scenes register with the run";
  EXPECT_EQ(intro->introGameState, State::Story01);
  intro->introAnimationEvent->timelines[0]->Stop();  // the first cut-scene ends
  Frames(2);
  EXPECT_EQ(intro->introGameState, State::EnemyAttack);
  EXPECT_GT(intro->missionCountEnemy, 0);
  // A damage zone may kill several at once and take the count below zero.
  intro->missionCountEnemy = -2;
  Frames(2);
  EXPECT_EQ(intro->introGameState, State::CowKingStroy);
  EXPECT_TRUE(intro->introAnimationEvent->timelines[1]->IsPlaying());
  intro->introAnimationEvent->timelines[1]->Stop();
  Frames(2);
  EXPECT_EQ(intro->introGameState, State::CowKingEnemyAttack);
  Seconds(IntroGameSystem::kBossFightSeconds + 0.5f);
  EXPECT_EQ(intro->introGameState, State::CowWinStory01);
  EXPECT_TRUE(intro->introAnimationEvent->timelines[2]->IsPlaying());
  intro->introAnimationEvent->timelines[2]->Stop();
  Frames(2);
  EXPECT_EQ(intro->introGameState, State::EndIntro);
  EXPECT_EQ(Reports(), 1);
}

// The skip goes straight to the end: the report goes out through the root's client, which outlives the
// battle, and the lobby follows; a second skip reports again.
TEST_F(IntroRunTest, SkippingReportsTheIntroAndTheLobbyFollowsWhateverTheReply) {
  ASSERT_NE(intro, nullptr);
  auto* display = app->GetWorld().FindObjectOfType<UI_IntroGame>();
  ASSERT_NE(display, nullptr);
  display->ClickButton_Pause();
  EXPECT_TRUE(display->IsPaused());
  display->ClickButton_Skip();
  EXPECT_FALSE(display->IsPaused());
  Frames(2);
  EXPECT_EQ(Reports(), 1);
  EXPECT_FALSE(intro->introAnimationEvent->timelines[1]->IsPlaying()) << "no further cut-scene";
  display->ClickButton_Skip();
  Frames(2);
  EXPECT_EQ(Reports(), 2);
  Seconds(IntroGameSystem::kLeaveDelay + 0.5f);
  EXPECT_EQ(app->GetWorld().ActiveSceneName(), "03.Main");
  // The reply comes in the lobby, where its sender's scene is gone; the client still takes it.
  for (auto& request : transport.requests)
    if (request.url.ends_with("SetGameResult") && !request.exchange->done) transport.Answer(request, R"({"result":0})");
  Frames(3);
}

}  // namespace
}  // namespace ember
