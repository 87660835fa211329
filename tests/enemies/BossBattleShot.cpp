#include <gtest/gtest.h>

#include "app/App.h"
#include "battle/GameManager.h"
#include "content/enemies/EnemyKinds.h"
#include "enemies/EnemiesManager.h"
#include "enemies/Enemy.h"
#include "engine/scene/World.h"
#include "engine/util/Errors.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Image.h"

namespace ember {
namespace {

/// Each boss of the enemy table met in the running battle: set down beside the team, left to attack, shot in
/// mid-attack (boss_<art>.png in the test's folder), then killed by plain hits. The battle must go on without
/// an engine error, and nothing of the boss may be left behind.
TEST(BossBattle, EachBossAttacksInTheBattleAndFallsToPlainHits) {
  Errors::Reset();
  platform::VirtualClock clock;
  AppOptions options;
  options.headless = true;
  options.seed = 3;
  options.dataDir = std::filesystem::temp_directory_path() / "emberguard-boss-shot";
  App app(options, clock);
  for (int frame = 0; frame < 60 * 3; ++frame) app.Frame();
  World& world = app.GetWorld();
  auto* manager = world.FindObjectOfType<EnemiesManager>();
  auto* catalogue = world.FindObjectOfType<content::EnemyCatalogue>();
  ASSERT_NE(manager, nullptr);
  ASSERT_NE(catalogue, nullptr);
  const content::EnemyTable table = content::EnemyTable::Load(platform::Files::FindAssets() / "data/enemies.json");
  int met = 0;
  for (const content::EnemyKindRow& row : table.kinds) {
    if (row.role != "middleBoss" && row.role != "finalBoss") continue;
    const EnemyData* kind = catalogue->Find(row.name);
    if (!kind) continue;  // another stage's boss
    SCOPED_TRACE(row.name);
    Object* centre = GameManager::instance->currentCenterCharacter.Get();
    ASSERT_NE(centre, nullptr);
    Enemy* boss = manager->SpawnEnemy(*kind, true, {30, 0, 200000, 1});
    ASSERT_NE(boss, nullptr);
    boss->Owner().SetPosition(centre->Position() + glm::vec2{1.5f, 3});
    Ref<Object> bossObject = boss->Owner();
    for (int frame = 0; frame < 60 * 4 + 15; ++frame) app.Frame();
    EXPECT_TRUE(app.Screenshot().SavePng("boss_" + row.art + ".png"));
    ASSERT_TRUE(bossObject);
    for (int hit = 0; hit < 400 && bossObject; ++hit) {
      boss->TakeDamage(1000);
      app.Frame();
    }
    app.Frame();
    EXPECT_FALSE(bossObject);
    ++met;
  }
  EXPECT_GE(met, 2);
  EXPECT_EQ(Errors::Count(), 0);
}

}  // namespace
}  // namespace ember
