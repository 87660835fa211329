/*
 * Photographs boss skills in mid-action, one picture a moment, inside a single headless game. Each
 * moment loads its battle afresh, spawns the boss near the team's centre, applies an optional
 * first blow, runs a set number of frames and saves the screen. The test itself checks only that
 * the bosses spawn, the pictures save and the engine logs no errors; whether a skill looks right
 * is left to the eye.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>

#include "app/App.h"
#include "app/Headless.h"
#include "battle/BattleRun.h"
#include "battle/Character.h"
#include "battle/GameManager.h"
#include "content/battle/BattleScene.h"
#include "content/enemies/EnemyKinds.h"
#include "enemies/EnemiesManager.h"
#include "enemies/Enemy.h"
#include "engine/scene/World.h"
#include "engine/util/Errors.h"
#include "platform/Clock.h"
#include "platform/FramePixels.h"
#include "platform/TempFolder.h"

namespace ember {
namespace {

/// One moment of a skill worth seeing: the boss set down beside the team in its stage's battle, what is done
/// to it first, and how long after that the picture is taken (skill_<name>.png in the test's folder).
struct SkillMoment {
  const char* name;
  int stage;
  const char* boss;
  // Turned into whole frames at 60 a second, rounding down: 3.75 gives 225 frames.
  float seconds;
  std::function<void(Enemy&)> before;
  // Offset from the team's centre. A moment that sets it must also fill the place of the blow,
  // with {} for none.
  glm::vec2 at{1.5f, 3};
};

void Fall(Enemy& boss) { boss.TakeDamage(10000000); }
// A fifth of full health leaves an unhurt boss at about 80 percent, below the ninety.
void UnderNinety(Enemy& boss) { boss.TakeDamage(boss.maxHp / 5); }

TEST(BossSkillShots, EachNewSkillInMidAction) {
  const std::vector<SkillMoment> moments{
      {"minions", 9, "Sporecap Giant", 3.4f},
      {"bats_called", 8, "Grave Regent", 3.75f},
      {"bats_flying", 8, "Grave Regent", 4.4f},
      {"boomers", 5, "Cinder Tyrant", 4.9f, {}, {5, 9}},
      {"shield", 6, "Geode Titan", 0.8f, UnderNinety},
      {"moth_windup", 9, "Moonmoth Empress", 0.45f, {}, {3, 4}},
      {"moth_burst", 9, "Moonmoth Empress", 1.0f, {}, {3, 4}},
      {"revive_fallen", 6, "Prism Spider", 1.5f, Fall},
      {"wide_swing_warning", 0, "Iron Widow", 0.45f, {}, {1.5f, 1.5f}},
      {"pack", 3, "Sand Scuttler", 2.0f},
      {"intro_fan", 1, "Ember Gatekeeper", 1.0f, {}, {2, 4}},
  };
  Errors::Reset();
  platform::VirtualClock clock;
  // Declared before the app, as the clock is, so that both outlive it.
  platform::TempFolder folder;
  AppOptions options = test::Headless(5, folder.Path());
  App app(options, clock);
  app.Frame();
  World& world = app.GetWorld();
  for (const SkillMoment& moment : moments) {
    SCOPED_TRACE(moment.name);
    // Stage 0 stands for the endless mode, which has its own map added on top of the battle scene
    // and runs with stage 1 selected.
    const bool endless = moment.stage == 0;
    BattleRun::Current().gameMode = endless ? game_mode::kInfinite : game_mode::kMission;
    BattleRun::Current().selectedStage = endless ? 1 : moment.stage;
    if (endless) {
      world.LoadScene(content::kBattleScene);
      world.LoadScene(17, World::LoadMode::Added);
    } else {
      content::LoadBattle(world, moment.stage);
    }
    for (int frame = 0; frame < 60; ++frame) app.Frame();
    for (Character* member : world.FindObjectsOfType<Character>(false)) member->maxHp = member->currentHp = 50000000;
    auto* manager = world.FindObjectOfType<EnemiesManager>();
    auto* catalogue = world.FindObjectOfType<content::EnemyCatalogue>();
    ASSERT_NE(manager, nullptr);
    const EnemyData* kind = catalogue->Find(moment.boss);
    ASSERT_NE(kind, nullptr);
    Object* centre = GameManager::instance->currentCenterCharacter.Get();
    // Three copies stand 2.5 apart: with the default offset, at x 1.5, 4 and 6.5 from the centre.
    const int copies = std::string(moment.name) == "pack" ? 3 : 1;
    for (int i = 0; i < copies; ++i) {
      Enemy* boss = manager->SpawnEnemy(*kind, true, {30, 0, 200000, 1});
      ASSERT_NE(boss, nullptr);
      boss->Owner().SetPosition(centre->Position() + moment.at + glm::vec2{2.5f * float(i), 0});
      // The boss gets a frame to start before any blow lands on it.
      app.Frame();
      if (moment.before) moment.before(*boss);
    }
    // No waves meanwhile, so that the picture shows the skill.
    manager->isStopSpawn = true;
    for (int frame = 0; frame < int(moment.seconds * 60); ++frame) app.Frame();
    EXPECT_TRUE(app.Screenshot().SavePng(fmt::format("skill_{}.png", moment.name)));
  }
  EXPECT_EQ(Errors::Count(), 0);
  // The run's mode is shared by the whole process, and the last moments may have left it changed
  // for later tests.
  BattleRun::Current().gameMode = game_mode::kMission;
}

}  // namespace
}  // namespace ember
