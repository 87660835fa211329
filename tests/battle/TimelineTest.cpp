#include <gtest/gtest.h>

#include "battle/BattleRun.h"
#include "battle/EnemyWaves.h"
#include "battle/EventContent.h"
#include "battle/LevelMainGame.h"
#include "battle/StageData.h"
#include "battle/StageEventManager.h"
#include "battle/StageTime.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/util/Errors.h"

namespace ember {
namespace {

/// Stands in for the enemy manager: it records the waves and groups the timeline asks for.
class RecordingEnemies : public Behaviour<RecordingEnemies>, public EnemyWaves {
public:
  struct Wave {
    double at;
    float repeatTime;
    int repeats;
  };
  std::vector<Wave> waves;
  std::vector<double> bosses;

  void SpawnShapeEnemy(const EnemyData&, bool, const NormalMonsStat&, const StageEvent& event) override {
    waves.push_back({GetWorld().GetTime().now, event.repeatedSpawmShapeTimer, event.repeatedSpawmShapeCount});
  }
  void AddGroupToSpawn(const EnemyData&, int, bool isBoss, const NormalMonsStat&) override {
    if (isBoss) bosses.push_back(GetWorld().GetTime().now);
  }
  float TemplateMoveSpeed(const EnemyData&) const override { return 1; }
};

/// A mission stage with one kind of enemy and both bosses, run ten times faster than real time.
class TimelineTest : public ::testing::Test {
protected:
  World world;
  StageData stage;
  RecordingEnemies* enemies = nullptr;
  LevelMainGame* controller = nullptr;
  Camera* camera = nullptr;
  StageTime* clock = nullptr;
  // The records are only passed along, never read: any address will do.
  const EnemyData* anEnemy = reinterpret_cast<const EnemyData*>(&stage);

  void SetUp() override {
    Errors::Reset();
    BattleRun::Current() = BattleRun{};
    stage.enemyDatasList = {anEnemy};
    stage.middleBoss = stage.finalBoss = anEnemy;
    enemies = &world.Create("EnemiesManager").Add<RecordingEnemies>();
    camera = &world.Create("Camera").Add<Camera>();
    Object& events = world.Create("StageEventManager");
    clock = &events.Add<StageTime>();
    events.Add<StageEventManager>().stageData = &stage;
    controller = &world.Create("LevelMainGame").Add<LevelMainGame>();
    controller->enemiesManager = *enemies;
    controller->followCamera = *camera;
    world.GetTime().scale = 10;
    world.Tick();
  }
  void TearDown() override {
    EXPECT_EQ(Errors::Count(), 0);
    BattleRun::Current() = BattleRun{};
  }

  void RunUntil(double seconds) {
    while (world.GetTime().now < seconds) world.Tick();
  }
  std::vector<RecordingEnemies::Wave> WavesBetween(double from, double to) const {
    std::vector<RecordingEnemies::Wave> found;
    for (const auto& wave : enemies->waves)
      if (wave.at >= from && wave.at < to) found.push_back(wave);
    return found;
  }
  EventContent& BossHook(EventContent::Hook hook) {
    auto& content = world.Create("BossVisual").Add<EventContent>();
    content.eventAction = hook;
    return content;
  }
};

TEST_F(TimelineTest, WavesComeEveryTenSecondsAndTheRushQuickensThemAndWidensTheView) {
  RunUntil(89);
  const auto early = WavesBetween(0, 89);
  ASSERT_EQ(early.size(), 9u);  // 5 s, 15 s ... 85 s
  EXPECT_NEAR(early.front().at, 5, 0.2);
  EXPECT_EQ(early.front().repeatTime, 2);
  EXPECT_EQ(early.front().repeats, 3);
  EXPECT_FALSE(controller->isNowRush);
  EXPECT_EQ(camera->halfHeight, 10);

  RunUntil(100);
  EXPECT_TRUE(controller->isNowRush);
  EXPECT_EQ(camera->halfHeight, 13);
  const auto rush = WavesBetween(91, 100);
  ASSERT_FALSE(rush.empty());
  EXPECT_EQ(rush.front().repeatTime, 1.5f);
  EXPECT_EQ(rush.front().repeats, 6);
  EXPECT_TRUE(enemies->bosses.empty());

  RunUntil(160);
  EXPECT_FALSE(controller->isNowRush);
  ASSERT_EQ(enemies->bosses.size(), 1u);  // the middle boss at 150 s
  EXPECT_NEAR(enemies->bosses[0], 150, 0.2);
  EXPECT_EQ(camera->halfHeight, 10);
}

TEST_F(TimelineTest, TheAfterBossPhaseStartsOnceWhenTheLastOfTheMiddleBossesFalls) {
  RunUntil(151);
  enemies->bossCount = 2;
  EventContent& middle = BossHook(EventContent::Hook::MiddleBoss);
  world.Tick();
  middle.Invoke();
  EXPECT_FALSE(controller->isMiddleBossClear);
  middle.Invoke();
  EXPECT_TRUE(controller->isMiddleBossClear);
  middle.Invoke();  // a third death counts down and starts nothing more
  const double down = world.GetTime().now;
  RunUntil(down + 301);
  // Without a quest manager the quest counts as done; the final boss comes 300 s after the middle one fell.
  ASSERT_EQ(enemies->bosses.size(), 2u);
  EXPECT_NEAR(enemies->bosses[1], down + 300, 0.3);
  EXPECT_FALSE(controller->endTutorial);

  enemies->bossCount = 0;
  BossHook(EventContent::Hook::FinalBoss).EndFinalBoss();
  EXPECT_TRUE(controller->endTutorial);
  world.Tick();  // the clock turns the cleared stage into the win on its next frame
  EXPECT_TRUE(controller->isWin);
  EXPECT_TRUE(clock->isStopTime);
}

TEST_F(TimelineTest, InfiniteModeQueuesTheFinalBossAndLoopsAfterIt) {
  BattleRun::Current().gameMode = game_mode::kInfinite;
  stage.enemyDataFinalBoss.assign(12, anEnemy);
  controller->ResetStartGameProgress();  // the loop as it starts after a final boss
  const double start = world.GetTime().now;
  RunUntil(start + 151);
  ASSERT_EQ(enemies->bosses.size(), 1u);
  EXPECT_NEAR(enemies->bosses[0], start + 150, 0.3);
  camera->halfHeight = 13;
  BossHook(EventContent::Hook::FinalBoss).EndFinalBoss();
  EXPECT_EQ(camera->halfHeight, 10);
  EXPECT_FALSE(controller->endTutorial);
  RunUntil(start + 151 + 151);
  EXPECT_EQ(enemies->bosses.size(), 2u);
}

}  // namespace
}  // namespace ember
