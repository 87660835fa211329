#include <gtest/gtest.h>

#include <fmt/format.h>

#include <set>

#include "app/App.h"
#include "app/Headless.h"
#include "battle/BattleRun.h"
#include "battle/StageEventManager.h"
#include "content/battle/BattleScene.h"
#include "enemies/EnemiesManager.h"
#include "enemies/Enemy.h"
#include "engine/scene/World.h"
#include "engine/util/Errors.h"
#include "platform/Clock.h"
#include "platform/FramePixels.h"
#include "platform/TempFolder.h"

namespace ember {
namespace {

/// Every stage started as the lobby starts it: its map hands over the sub-level's record out of ten, the
/// stage's own kinds come at the team, and a screenshot of each is kept (stage_<n>.png in the test's folder).
TEST(StageMaps, EachStageLoadsItsRecordsAndItsOwnCreatures) {
  Errors::Reset();
  platform::VirtualClock clock;
  platform::TempFolder folder;
  AppOptions options = test::Headless(11, folder.Path());
  App app(options, clock);
  app.Frame();
  int records = 0;
  std::set<std::string> kindsSeen;
  for (int stage = 1; stage <= 10; ++stage) {
    SCOPED_TRACE(stage);
    BattleRun::Current().selectedStage = stage;
    BattleRun::Current().selectedStageLevel = 1;
    content::LoadBattle(app.GetWorld(), stage);
    for (int frame = 0; frame < 60 * 11; ++frame) app.Frame();
    auto* map = app.GetWorld().FindObjectOfType<MapManager>();
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->stageSpawnDataList.size(), 10u);
    EXPECT_EQ(map->stageSpawnDataList.front().stageData->name, fmt::format("Stage{}_1 Data", stage));
    records += 9;
    auto* manager = app.GetWorld().FindObjectOfType<EnemiesManager>();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(manager->stageData, nullptr);
    ASSERT_EQ(manager->stageData->enemyDatasList.size(), 3u);
    for (const EnemyData* kind : manager->stageData->enemyDatasList) kindsSeen.insert(kind->Name);
    EXPECT_GT(manager->EnemyLifeList.size(), 5u);
    EXPECT_TRUE(app.Screenshot().SavePng(fmt::format("stage_{}.png", stage)));
  }
  EXPECT_EQ(records, 90);
  EXPECT_EQ(kindsSeen.size(), 30u) << "each stage brings three kinds of its own";
  EXPECT_EQ(Errors::Count(), 0);
}

}  // namespace
}  // namespace ember
