#include <gtest/gtest.h>

#include <cstdlib>

#include "app/App.h"
#include "app/Headless.h"
#include "content/battle/BattleScene.h"
#include "content/enemies/EnemyShowcaseScene.h"
#include "enemies/EnemiesManager.h"
#include "engine/scene/World.h"
#include "engine/util/Errors.h"
#include "platform/Clock.h"
#include "platform/FramePixels.h"
#include "platform/TempFolder.h"

namespace ember {
namespace {

/// Plays the enemy showcase headless for a few seconds and keeps a screenshot to judge by eye:
/// enemy_showcase_1.png and _2.png in the test's folder. The scene must run without a single engine error.
TEST(EnemyShowcase, RunsCleanAndLeavesAScreenshot) {
  Errors::Reset();
  platform::VirtualClock clock;
  platform::TempFolder folder;
  AppOptions options = test::Headless(5, folder.Path());
  App app(options, clock);
  app.GetWorld().RegisterScene(90, "EnemyShowcase", content::BuildEnemyShowcaseScene);
  app.Frame();
  app.GetWorld().LoadScene(90);
  for (int shot = 1; shot <= 2; ++shot) {
    for (int frame = 0; frame < 60 * 3; ++frame) app.Frame();
    const platform::FramePixels image = app.Screenshot();
    EXPECT_GT(image.width, 0);
    EXPECT_TRUE(image.SavePng("enemy_showcase_" + std::to_string(shot) + ".png"));
  }
  EXPECT_EQ(Errors::Count(), 0);
}

}  // namespace
}  // namespace ember

namespace ember {
namespace {

/// Stage 1, loaded straight away, left to run with no input: enemies come in waves, the team's weapons fire,
/// and nothing in the engine complains. The screenshot is battle_stage1.png in the test's folder.
TEST(EnemyShowcase, TheFirstStageRunsWithEnemiesAndWeapons) {
  Errors::Reset();
  platform::VirtualClock clock;
  platform::TempFolder folder;
  AppOptions options = test::Headless(9, folder.Path());
  App app(options, clock);
  content::LoadBattle(app.GetWorld(), 1);
  for (int frame = 0; frame < 60 * 24; ++frame) app.Frame();
  const platform::FramePixels image = app.Screenshot();
  EXPECT_TRUE(image.SavePng("battle_stage1.png"));
  auto* manager = app.GetWorld().FindObjectOfType<EnemiesManager>();
  ASSERT_NE(manager, nullptr);
  EXPECT_GT(manager->EnemyLifeList.size(), 10u);
  EXPECT_EQ(Errors::Count(), 0);
}

}  // namespace
}  // namespace ember
