/*
 * Drives a whole battle through the app on a virtual clock and checks what the scene builds and
 * how it answers keys, pointer, damage, cards and gems. SetUp builds the battle and runs 30 frames
 * so that it has settled before a test looks at it. Tests then push input or call components
 * directly, and step with Frames to let the effect show. TearDown destroys the app before it reads
 * the error count, so an error raised while the battle is taken down fails the test too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <vector>

#include "app/App.h"
#include "battle/Character.h"
#include "battle/DebugTools.h"
#include "battle/GameManager.h"
#include "battle/Level.h"
#include "battle/LevelMainGame.h"
#include "battle/PickUpEffects.h"
#include "battle/PlayerMove.h"
#include "battle/StageOneBattle.h"
#include "content/battle/BattleScene.h"
#include "content/weapons/WeaponTemplates.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/util/Errors.h"
#include "platform/Clock.h"
#include "platform/FramePixels.h"
#include "platform/Input.h"
#include "platform/TempFolder.h"

namespace ember {
namespace {

/// Stage 1's battle with the first three heroes, loaded straight away in place of the start-up road, headless.
class BattleSceneTest : public ::testing::Test {
protected:
  // Clock and folder are declared before the app built from them, because members are destroyed in
  // reverse order: the app has to go first.
  platform::VirtualClock clock;
  platform::TempFolder data;  // each test has its own: the tests may run side by side
  std::unique_ptr<App> app;

  void SetUp() override {
    Errors::Reset();
    app = test::StageOneBattle(clock, data.Path(), 7);
    Frames(30);
  }
  void TearDown() override {
    app.reset();
    EXPECT_EQ(Errors::Count(), 0);
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) app->Frame();
  }
  // Slots count from 1 here. The child search also finds members that are switched off, which the
  // first test needs for slots 4 and 5. Neither lookup is checked, so the slot must exist.
  Object& Member(int slot) { return *app->GetWorld().Find("Player")->Find("PlayerCharacter_" + std::to_string(slot)); }
  // A key counts as held over the following frames until its release is pushed, so one press is
  // enough for a long walk.
  void Key(platform::Key key, bool down) { app->Input().Push(platform::KeyEvent{key, down, false}); }
};

TEST_F(BattleSceneTest, TheFirstHeroesTakeTheFieldAndTheCameraFollowsTheLeader) {
  World& world = app->GetWorld();
  EXPECT_EQ(world.ActiveSceneName(), "04.MainGame");
  EXPECT_TRUE(world.IsSceneLoaded(6));
  for (int slot = 1; slot <= 5; ++slot) EXPECT_EQ(Member(slot).ActiveSelf(), slot <= 3) << slot;
  GameManager& battle = *GameManager::instance;
  EXPECT_EQ(battle.chrCount, 3);
  EXPECT_EQ(battle.currentCenterCharacter.Get(), &Member(1));
  Camera* camera = world.FindObjectOfType<Camera>();
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->follow.Get(), &Member(1));
  EXPECT_EQ(camera->halfHeight, 10);
  EXPECT_GT(Member(2).Get<Character>()->maxHp, 0);
}

TEST_F(BattleSceneTest, TheKeysSteerTheTeamTogetherAndItTurnsToFaceTheWalk) {
  const glm::vec2 start = Member(1).Position();
  const glm::vec2 gap = Member(2).Position() - start;
  Key(platform::Key::D, true);
  // Sixty frames make one second, hence the 3 units below. The ten after the release let the team
  // come to rest before its position is read.
  Frames(60);
  Key(platform::Key::D, false);
  Frames(10);
  const glm::vec2 walked = Member(1).Position() - start;
  EXPECT_NEAR(walked.x, 3, 0.6);  // 3 units a second
  EXPECT_NEAR(walked.y, 0, 0.05);
  // Compares the offset from the leader to the second hero with the one before the walk: the team
  // must neither close up nor string out.
  EXPECT_NEAR(glm::distance(Member(2).Position() - Member(1).Position(), gap), 0, 0.01);
  EXPECT_LT(Member(1).Find("CharacterList")->LocalScale().x, 0);  // mirrored: the art faces left
  const glm::vec2 stopped = Member(1).Position();
  Frames(30);
  EXPECT_NEAR(glm::distance(Member(1).Position(), stopped), 0, 0.01);
}

TEST_F(BattleSceneTest, APressOnTheFieldHoldsTheStickAndTheTeamWalksThatWay) {
  // Runs a frame for each event, so that press, drag and release are handled one after the other
  // and not all in one frame.
  auto pointer = [&](platform::PointerEvent::Phase phase, glm::vec2 at) {
    app->Input().Push(platform::PointerEvent{phase, 0, at});
    app->Frame();
  };
  const glm::vec2 start = Member(1).Position();
  pointer(platform::PointerEvent::Phase::Down, {540, 1300});
  // Screen y grows downwards, so a drag from 1300 to 1100 pushes the stick up, and the leader's
  // world y has to rise.
  pointer(platform::PointerEvent::Phase::Move, {540, 1100});
  Frames(60);
  EXPECT_LT(LevelMainGame::Current()->AttackWeaponDir().y, 0);  // the aim's negative is the stick's way
  pointer(platform::PointerEvent::Phase::Up, {540, 1100});
  EXPECT_GT(Member(1).Position().y - start.y, 2);
  EXPECT_EQ(LevelMainGame::Current()->AttackWeaponDir(), glm::vec2(0, 0));
  // The picture is saved only if the variable is set, and its value is the path of the file.
  if (const char* shot = std::getenv("EMBER_BATTLE_SHOT")) app->Screenshot().SavePng(shot);
}

TEST_F(BattleSceneTest, FallenLeadersHandTheLeadOnAndTheLastFallShowsTheDefeat) {
  Member(1).Get<Character>()->TakeDamage(100000);
  Frames(2);
  EXPECT_EQ(GameManager::instance->currentCenterCharacter.Get(), &Member(2));
  EXPECT_EQ(app->GetWorld().FindObjectOfType<Camera>()->follow.Get(), &Member(2));
  // Heroes 2 and 3 fall within the same frame, so nobody is left to take the lead and the defeat
  // must follow.
  Member(2).Get<Character>()->TakeDamage(100000);
  Member(3).Get<Character>()->TakeDamage(100000);
  Frames(30);
  LevelMainGame& controller = *LevelMainGame::Current();
  EXPECT_TRUE(controller.isGameOver);
  EXPECT_TRUE(controller.endObject->ActiveSelf());
  EXPECT_FALSE(controller.joystick->ActiveSelf());
  if (const char* shot = std::getenv("EMBER_DEFEAT_SHOT")) app->Screenshot().SavePng(shot);
  Frames(4 * 60);
  EXPECT_FALSE(controller.playerMove->Enabled());  // the presentation is over
}

TEST_F(BattleSceneTest, TheCardsOfferTheCardWeaponsAndGoldFillsAShortOffer) {
  Level& level = *GameManager::instance->Owner().Get<Level>();
  // A battle loaded on its own has no login tables, so no charms: every card weapon's first card alone.
  const auto* catalogue = app->GetWorld().FindObjectOfType<content::WeaponCatalogue>(true);
  ASSERT_NE(catalogue, nullptr);
  size_t weapons = 0;
  for (const CardPtr& card : level.upgrades) weapons += card->upgradeType == UpgradeType::WeaponUnlock;
  EXPECT_GT(weapons, 10u);
  // One unlock card for each weapon of the catalogue: a higher count would mean that later cards
  // had slipped into the opening pool.
  EXPECT_EQ(weapons, catalogue->Cards().size());
  level.PlusLevel_Dev();
  ASSERT_TRUE(level.isOfferOpen);
  EXPECT_EQ(level.selectedupgrades.size(), 3u);
  ASSERT_NE(level.gold, nullptr);
  EXPECT_EQ(level.gold->upgradeType, UpgradeType::Gold);
  EXPECT_FALSE(level.gold->Name.empty());
  // With a single card left in the pool, an offer of three keeps that card first and puts the same
  // gold card in both empty places.
  level.upgrades.resize(1);
  EXPECT_EQ(level.GetUpgrades(3), (std::vector<CardPtr>{level.upgrades[0], level.gold, level.gold}));
}

// A new player's first battle sends no waves before the first card, so the first level must not hang on
// finding every one of the opening gems.
TEST_F(BattleSceneTest, AnyFourOfTheFiveOpeningGemsBringTheFirstLevel) {
  const Level& level = *GameManager::instance->Owner().Get<Level>();
  Object* group = app->GetWorld().Find("BouseDiamond");
  ASSERT_NE(group, nullptr);
  std::vector<int> amounts;
  for (size_t i = 0; i < group->ChildCount(); ++i)
    if (const auto* gem = group->ChildAt(i).Get<GamPickUpObject>()) amounts.push_back(gem->amount);
  ASSERT_EQ(amounts.size(), 5u);
  std::sort(amounts.begin(), amounts.end());
  // The threshold depends on the level, so the comparison below speaks of the first level-up only
  // while the level is still 1.
  ASSERT_EQ(level.level, 1);
  // The amounts are sorted upwards and the last is left out, so this sums the four smallest gems.
  // If they reach the threshold, any other four do too.
  EXPECT_GE(std::accumulate(amounts.begin(), amounts.end() - 1, 0), level.Threshold());
}

TEST_F(BattleSceneTest, TheTestersToolsAreBuiltButSwitchedOff) {
  World& world = app->GetWorld();
  EXPECT_EQ(world.Find("DebugTools"), nullptr);  // searches see only what is on
  // The argument true includes objects that are switched off; the plain search above has just
  // shown that it would miss them.
  ShowFPS* tools = world.FindObjectOfType<ShowFPS>(true);
  ASSERT_NE(tools, nullptr);
  tools->Owner().SetActive(true);
  Frames(60);
  EXPECT_EQ(tools->Text(), "60 fps");
  const int level = tools->gameManager_Lvl->level;
  tools->OnClick_LevelUp();
  EXPECT_EQ(tools->gameManager_Lvl->level, level + 1);
}

}  // namespace
}  // namespace ember
