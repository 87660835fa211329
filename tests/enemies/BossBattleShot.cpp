#include <gtest/gtest.h>
#include <set>

#include <algorithm>
#include <memory>
#include <string_view>

#include "app/App.h"
#include "app/Headless.h"
#include "battle/BattleRun.h"
#include "battle/Character.h"
#include "battle/GameManager.h"
#include "battle/LevelMainGame.h"
#include "battle/PlayerMove.h"
#include "content/battle/BattleScene.h"
#include "content/enemies/EnemyKinds.h"
#include "enemies/EnemiesManager.h"
#include "enemies/Enemy.h"
#include "enemies/SpecialWeapon.h"
#include "engine/scene/World.h"
#include "engine/util/Errors.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/FramePixels.h"
#include "ui/ingame/UI_WeaponSelect.h"

namespace ember {
namespace {

constexpr int kInfiniteMap = 17;

int TeamHp(World& world) {
  int total = 0;
  for (Character* member : world.FindObjectsOfType<Character>(false)) total += member->currentHp;
  return total;
}

/// Each boss of the enemy table met in the running battle of its stage (the endless ones in the last stage's):
/// set down beside the team, left to attack until it has hurt the team, shot in mid-attack
/// (boss_<art>.png in the test's folder), then killed by plain hits (the middle bosses) or a damage zone's (the
/// final ones), whatever it summoned or revived. The battle must go on without an engine
/// error, and nothing the boss left may go on hurting or rooting the team.
/// One stage at a time, so that the stages run side by side.
/// One frame of the battle. A level-up's cards stop the battle until one is chosen; the tour sets them aside
/// unchosen, so that no card changes the team's health while the bosses are measured against it.
void Frame(App& app) {
  app.Frame();
  if (auto* cards = app.GetWorld().FindObjectOfType<UI_WeaponSelect>(); cards && cards->IsOpen())
    cards->Enable_WeaponSelect(false);
}

/// One stage's tour in a headless game that has shown its first frame.
class BossTour : public ::testing::TestWithParam<int> {
protected:
  platform::VirtualClock clock;
  std::unique_ptr<App> game;

  /// Each stage's tour has a data folder of its own under `folder`, so that the stages run side by side.
  App& Start(int seed, std::string_view folder) {
    Errors::Reset();
    AppOptions options = test::Headless(
        seed, std::filesystem::temp_directory_path() / fmt::format("emberguard-{}-{}", folder, GetParam()));
    game = std::make_unique<App>(options, clock);
    Frame(*game);
    return *game;
  }
};

class BossBattle : public BossTour {};

TEST_P(BossBattle, EachBossAttacksInTheBattleAndFallsToPlainHits) {
  const int stage = GetParam();
  App& app = Start(3, "boss-shot");
  World& world = app.GetWorld();
  const content::EnemyTable table = content::EnemyTable::Load(platform::Files::FindAssets() / "data/enemies.json");
  int met = 0;
  {
    const bool endless = stage == 0;
    std::vector<std::string> bosses{table.Stage(stage)->middleBoss, table.Stage(stage)->finalBoss};
    if (endless) bosses = {"Storm Roc", "Mirror Wraith", "Thunder Drake", "Iron Widow"};
    // The intro story's boss is met in the first stage's battle.
    if (stage == 1) bosses.insert(bosses.begin(), "Ember Gatekeeper");
    BattleRun::Current().gameMode = endless ? game_mode::kInfinite : game_mode::kMission;
    BattleRun::Current().selectedStage = endless ? 1 : stage;
    if (endless) {
      world.LoadScene(content::kBattleScene);
      world.LoadScene(kInfiniteMap, World::LoadMode::Added);
    } else {
      content::LoadBattle(world, stage);
    }
    for (int frame = 0; frame < 60 * 2; ++frame) Frame(app);
    // The team stands its ground for the whole visit.
    for (Character* member : world.FindObjectsOfType<Character>(false)) member->maxHp = member->currentHp = 50000000;
    auto* manager = world.FindObjectOfType<EnemiesManager>();
    auto* catalogue = world.FindObjectOfType<content::EnemyCatalogue>();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(catalogue, nullptr);
    for (const std::string& name : bosses) {
      SCOPED_TRACE(name);
      const EnemyData* kind = catalogue->Find(name);
      ASSERT_NE(kind, nullptr);
      Object* centre = GameManager::instance->currentCenterCharacter.Get();
      ASSERT_NE(centre, nullptr);
      Enemy* boss = manager->SpawnEnemy(*kind, true, {30, 0, 200000, 1});
      ASSERT_NE(boss, nullptr);
      boss->Owner().SetPosition(centre->Position() + glm::vec2{1.5f, 3});
      Ref<Object> bossObject = boss->Owner();
      std::vector<bool> free;
      for (PlayerMove* move : world.FindObjectsOfType<PlayerMove>(false)) free.push_back(move->isCanMove);
      // The lowest the team's health came: meat from the walkers that fall meanwhile heals, and must not hide
      // what the boss took.
      const int before = TeamHp(world);
      int lowest = before;
      auto watch = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
          Frame(app);
          lowest = std::min(lowest, TeamHp(world));
        }
      };
      watch(60 * 4 + 15);
      std::string file = "boss_" + name + ".png";
      std::replace(file.begin(), file.end(), ' ', '_');
      EXPECT_TRUE(app.Screenshot().SavePng(file));
      watch(60 * 4);
      EXPECT_LT(lowest, before) << "the boss never hurt the team";
      ASSERT_TRUE(bossObject);
      // The middle boss falls to plain hits, the final one to a damage zone's; a guardian that shields its
      // boss is hit alike.
      const bool byZone = name == table.Stage(stage)->finalBoss || name == "Thunder Drake" || name == "Iron Widow";
      auto hit = [byZone](Enemy& enemy) {
        if (byZone)
          enemy.TakeDamage(5000, SpecialWeapon::None, platform::Color::White());
        else
          enemy.TakeDamage(5000);
      };
      for (int blow = 0; blow < 900 && bossObject; ++blow) {
        hit(*boss);
        for (Enemy* enemy : world.FindObjectsOfType<Enemy>(false))
          if (enemy != boss && enemy->enemyTypeState == Enemy::EnemyType::CreatureBoss) hit(*enemy);
        Frame(app);
      }
      Frame(app);
      EXPECT_FALSE(bossObject) << (byZone ? "a zone's hits" : "plain hits") << " did not kill it";
      // What was already in the air lands; then, with the waves held off, nothing of the boss hurts or holds
      // the team.
      manager->isStopSpawn = true;
      for (int frame = 0; frame < 60 * 3; ++frame) {
        // Its summons are enemies like any other: they go with the waves.
        using Type = Enemy::EnemyType;
        for (Enemy* enemy : world.FindObjectsOfType<Enemy>(false))
          for (Type summoned : {Type::Normal, Type::Creature, Type::CreatureBoss, Type::Glider, Type::Boomer})
            if (enemy->enemyTypeState == summoned) enemy->Disappear();
        Frame(app);
      }
      const int after = TeamHp(world);
      for (int frame = 0; frame < 60 * 5; ++frame) Frame(app);
      EXPECT_EQ(TeamHp(world), after);
      std::vector<bool> freeAfter;
      for (PlayerMove* move : world.FindObjectsOfType<PlayerMove>(false)) freeAfter.push_back(move->isCanMove);
      // A fallen final boss wins the stage, which holds the team; any other leaves it as it was.
      const bool wins = !endless && name == table.Stage(stage)->finalBoss;
      if (wins)
        EXPECT_TRUE(LevelMainGame::Current() && LevelMainGame::Current()->isWin);
      else
        EXPECT_EQ(freeAfter, free);
      manager->isStopSpawn = false;
      ++met;
    }
    EXPECT_EQ(met, int(bosses.size()));
  }
  EXPECT_EQ(Errors::Count(), 0);
  BattleRun::Current().gameMode = game_mode::kMission;
}

// Stage 0 is the endless map, whose bosses are met in its own mode.
INSTANTIATE_TEST_SUITE_P(Stages, BossBattle, ::testing::Values(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0));

/// The other way down for each stage's pair: the middle boss to a damage zone's hits, with the battle going on,
/// and the final boss to plain hits, which wins the stage.
class BossFallsEitherWay : public BossTour {};

TEST_P(BossFallsEitherWay, TheMiddleBossToAZoneAndTheFinalBossToPlainHits) {
  const int stage = GetParam();
  App& app = Start(4, "boss-falls");
  World& world = app.GetWorld();
  const content::EnemyTable table = content::EnemyTable::Load(platform::Files::FindAssets() / "data/enemies.json");
  BattleRun::Current().gameMode = game_mode::kMission;
  BattleRun::Current().selectedStage = stage;
  content::LoadBattle(world, stage);
  for (int frame = 0; frame < 60; ++frame) Frame(app);
  for (Character* member : world.FindObjectsOfType<Character>(false)) member->maxHp = member->currentHp = 50000000;
  auto* manager = world.FindObjectOfType<EnemiesManager>();
  auto* catalogue = world.FindObjectOfType<content::EnemyCatalogue>();
  ASSERT_NE(manager, nullptr);
  ASSERT_NE(catalogue, nullptr);
  for (const bool final : {false, true}) {
    const std::string& name = final ? table.Stage(stage)->finalBoss : table.Stage(stage)->middleBoss;
    SCOPED_TRACE(name);
    Enemy* boss = manager->SpawnEnemy(*catalogue->Find(name), true, {30, 0, 200000, 1});
    ASSERT_NE(boss, nullptr);
    Ref<Object> bossObject = boss->Owner();
    for (int frame = 0; frame < 30; ++frame) Frame(app);
    for (int blow = 0; blow < 900 && bossObject; ++blow) {
      for (Enemy* enemy : world.FindObjectsOfType<Enemy>(false)) {
        if (enemy != boss && enemy->enemyTypeState != Enemy::EnemyType::CreatureBoss) continue;
        if (final)
          enemy->TakeDamage(5000);
        else
          enemy->TakeDamage(5000, SpecialWeapon::None, platform::Color::White());
      }
      Frame(app);
    }
    Frame(app);
    EXPECT_FALSE(bossObject) << (final ? "plain hits" : "a zone's hits") << " did not kill it";
    for (int frame = 0; frame < 60 * 2; ++frame) Frame(app);
    ASSERT_TRUE(LevelMainGame::Current());
    EXPECT_EQ(LevelMainGame::Current()->isWin, final);
  }
  EXPECT_EQ(Errors::Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Stages, BossFallsEitherWay, ::testing::Values(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));

TEST(BossRoster, TwelveMiddleAndTwelveFinalBossesEachOfTheirOwn) {
  const content::EnemyTable table = content::EnemyTable::Load(platform::Files::FindAssets() / "data/enemies.json");
  std::set<std::string> middle, final;
  for (int stage = 1; stage <= 10; ++stage) {
    middle.insert(table.Stage(stage)->middleBoss);
    final.insert(table.Stage(stage)->finalBoss);
  }
  for (const char* name : {"Storm Roc", "Mirror Wraith"}) middle.insert(name);
  for (const char* name : {"Thunder Drake", "Iron Widow"}) final.insert(name);
  EXPECT_EQ(middle.size(), 12u);
  EXPECT_EQ(final.size(), 12u);
  for (const std::string& name : middle) EXPECT_FALSE(final.count(name)) << name;
}

}  // namespace
}  // namespace ember
