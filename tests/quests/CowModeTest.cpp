/*
 * Plays the cow mode in the real battle scene with its map added on top, one headless frame at a
 * time. The fixture sets the run's mode and stage, loads both scenes and looks up the managers;
 * the tests then move the team's leader about and watch how herds, the cow king, the goblin and
 * the portal react. Sixty frames stand for one second. Stage and mode live in a BattleRun shared
 * by the whole process, so they are set before the scenes load and reset afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/App.h"
#include "app/Headless.h"
#include "battle/BattleRun.h"
#include "battle/Character.h"
#include "battle/GameManager.h"
#include "battle/LevelMainGame.h"
#include "battle/PauseManager.h"
#include "content/battle/BattleScene.h"
#include "content/stages/CowMap.h"
#include "enemies/EnemiesManager.h"
#include "enemies/Enemy.h"
#include "engine/scene/World.h"
#include "engine/util/Errors.h"
#include "platform/Clock.h"
#include "platform/TempFolder.h"
#include "quests/minigames/CowKingDropItem.h"
#include "quests/minigames/CowModeManager.h"
#include "quests/minigames/EscapeGoblin.h"
#include "quests/minigames/MonsterSpawner.h"
#include "quests/minigames/MonsterToPlayerTrigger.h"
#include "quests/minigames/Pathfinder.h"
#include "quests/minigames/RandomSpawnerPoint.h"

namespace ember {
namespace {

/// The cow pasture in the real battle scene, the way the lobby's cow start loads it.
class CowModeTest : public ::testing::Test {
protected:
  void SetUp() override {
    Errors::Reset();
    options = test::Headless(5, folder.Path());
    app = std::make_unique<App>(options, clock);
    app->Frame();
    BattleRun::Current().gameMode = game_mode::kCow;
    BattleRun::Current().userStage = 2;
    BattleRun::Current().userStageLevel = 3;
    World& world = app->GetWorld();
    world.LoadScene(content::kBattleScene);
    world.LoadScene(content::kCowMap, World::LoadMode::Added);
    // The scenes' objects need a few frames to start up before the lookups below and the tests can
    // rely on them.
    Frames(3);
    // The team gets enough health to outlive the long runs, such as the goblin's 90 seconds, so
    // its death can't end the battle halfway through a test.
    for (Character* member : world.FindObjectsOfType<Character>(false)) member->maxHp = member->currentHp = 5000000;
    manager = world.FindObjectOfType<EnemiesManager>();
    numbers = world.FindObjectOfType<CowModeManager>();
  }
  // SetUp clears the error count, so an engine error anywhere during the test fails it here. A
  // fresh BattleRun keeps the cow mode from leaking into the next test.
  void TearDown() override {
    EXPECT_EQ(Errors::Count(), 0);
    BattleRun::Current() = BattleRun{};
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) app->Frame();
  }
  Object& Centre() { return *GameManager::instance->currentCenterCharacter; }
  /// Puts the team's leader down at a point: the team follows its leader.
  void Stand(glm::vec2 at) {
    Centre().SetPosition(at);
    Frames(2);
  }
  // Hidden spawners are included: the cow king's test needs them to tell the one shown spot from
  // the rest.
  std::vector<MonsterSpawner*> Spawners(bool boss) {
    std::vector<MonsterSpawner*> found;
    for (MonsterSpawner* spawner : app->GetWorld().FindObjectsOfType<MonsterSpawner>(true))
      if (spawner->isBoss == boss) found.push_back(spawner);
    return found;
  }

  platform::TempFolder folder;
  platform::VirtualClock clock;
  AppOptions options;
  // Members are destroyed in reverse order, so the app goes before the options, clock and folder
  // it was built with.
  std::unique_ptr<App> app;
  EnemiesManager* manager = nullptr;
  CowModeManager* numbers = nullptr;
};

TEST_F(CowModeTest, StatsFollowThePlayersStageAndTheServersConstants) {
  ASSERT_NE(numbers, nullptr);
  ASSERT_TRUE(LevelMainGame::Current());
  EXPECT_EQ(LevelMainGame::Current()->cowModeManager.Get(), numbers);
  // s = 2, t = 4, and the stand-alone constants {10, 2, 20, 4, 30} and {0, 5, 0, 0, 0}.
  EXPECT_EQ(numbers->monAttack, 2 * 15 + 4 * 4);
  EXPECT_EQ(numbers->monDefence, 4);
  EXPECT_EQ(numbers->monHp, 4 * 20 + 4 * 30);
  EXPECT_EQ(numbers->bossHp, 2 * 100 + 4 * 50 + 1000);
  EXPECT_EQ(numbers->bossDefence, 20);
  ASSERT_TRUE(numbers->cowGoblinEnemy);
  EXPECT_EQ(numbers->cowGoblinEnemy->stats.hp, 2 * numbers->bossHp);
  EXPECT_EQ(numbers->cowGoblinEnemy->stats.damage, 0);
}

TEST_F(CowModeTest, AHerdWakesNearTheTeamStandsStillAndChargesOnceReleased) {
  MonsterSpawner& herd = *Spawners(false).front();
  EXPECT_TRUE(herd.enemyMonster.empty()) << "the herds lie beyond the team's reach at the start";
  // Equal bounds fix the herd's size, which is otherwise picked between them. Ten more than the
  // pool makes the spawner create members beyond its ready ones.
  herd.herdMin = herd.herdMax = int(herd.objectPool.size()) + 10;  // more than the pool holds
  Stand(herd.Position() + glm::vec2{0, -12});
  Frames(1);
  const int count = int(herd.enemyMonster.size());
  EXPECT_EQ(count, herd.herdMin);
  for (const auto& member : herd.enemyMonster) EXPECT_TRUE(member->Owner().ActiveSelf()) << "made ones show too";
  const int alive = GameManager::instance->nowEnemyValue;
  // Other enemies may be alive as well, so the herd's size is just the lower bound.
  EXPECT_GE(alive, count);
  // The sixth cow serves as a sample; the herd has at least ten, so the index is valid.
  const float apart = glm::distance(herd.enemyMonster[5]->Position(), Centre().Position());
  Frames(60);
  // Packed in a tight ring they shove one another apart, but none comes at the team.
  EXPECT_GT(glm::distance(herd.enemyMonster[5]->Position(), Centre().Position()), apart - 1);
  EXPECT_FALSE(herd.enemyMonster[5]->isCanMove);
  EXPECT_EQ(herd.enemyMonster[5]->stats.hp, numbers->monHp);

  MonsterToPlayerTrigger& trigger = *herd.monsterToPlayerTriggersList.front();
  // Stepping on one trigger releases the herd.
  Stand(trigger.Position());
  Frames(2);
  EXPECT_FALSE(trigger.Owner().ActiveSelf());
  // The herd's other triggers must switch off with the one stepped on, or the same herd could be
  // released again.
  for (const auto& trigger : herd.monsterToPlayerTriggersList) EXPECT_FALSE(trigger->Owner().ActiveSelf());
  // Measured anew, because the leader has moved since the first distance was taken.
  const float start = glm::distance(herd.enemyMonster[5]->Position(), Centre().Position());
  Frames(60);
  EXPECT_TRUE(herd.enemyMonster[5]->isCanMove);
  EXPECT_LT(glm::distance(herd.enemyMonster[5]->Position(), Centre().Position()), start - 1) << "released cows chase";
}

TEST_F(CowModeTest, TheCowKingStandsAtOneSpotAndItsReleaseShowsTheBossBar) {
  int shown = 0;
  MonsterSpawner* spot = nullptr;
  for (MonsterSpawner* candidate : Spawners(true))
    if (candidate->Owner().ActiveInHierarchy()) ++shown, spot = candidate;
  // With no spot shown the pointer would be null, so the test stops here unless there is exactly
  // one.
  ASSERT_EQ(shown, 1);
  // A hidden spot's triggers release nothing and show no bar.
  for (MonsterSpawner* other : Spawners(true))
    if (other != spot) other->MonsterToPlayerFollow();
  // Zero means that no boss has been entered into the boss bar.
  EXPECT_EQ(manager->totalBossHealth, 0);

  Stand(spot->Position() + glm::vec2{0, 12});
  Frames(1);
  ASSERT_EQ(spot->enemyMonster.size(), 1u);
  Enemy& king = *spot->enemyMonster.front();
  // The king keeps its own 100 health and 1 damage; the stage's bossHp of 1400 isn't applied to
  // it.
  EXPECT_EQ(king.stats.hp, 100);
  EXPECT_EQ(king.stats.damage, 1);
  spot->MonsterToPlayerFollow();
  EXPECT_EQ(manager->totalBossHealth, 100);

  // Taken before the kill, so the check holds whatever number of tickets the run starts with.
  const int tickets = numbers->reinforceTicket;
  king.TakeDamage(1000);
  // Two and a half seconds leave time for the king's death and for the chest's drop to finish,
  // which is when the ticket is added.
  Frames(150);
  EXPECT_EQ(numbers->reinforceTicket, tickets + 1) << "the king's chest adds a ticket when its drop ends";
}

TEST_F(CowModeTest, TheGoblinRunsBetweenAllButTheLastEscapePointAndFleesWhenHit) {
  EscapeGoblin& goblin = *app->GetWorld().FindObjectOfType<EscapeGoblin>();
  ASSERT_GE(goblin.escapeGoblinTrList.size(), 3u);
  const Object* last = goblin.escapeGoblinTrList.back().Get();
  std::set<const Object*> visited;
  // The destination is sampled once a second. At a new one about every 8 s, 90 s give some eleven
  // choices, enough for the last point to turn up if it were among them.
  for (int second = 0; second < 90; ++second) {
    Frames(60);
    if (goblin.currentDestination) visited.insert(goblin.currentDestination.Get());
  }
  EXPECT_FALSE(visited.count(last));
  EXPECT_GE(visited.size(), 2u) << "it moves on every 8 s";

  Pathfinder& path = *goblin.pathfinder;
  // Waits up to 30 s for the goblin to come to rest, since the check below is about a resting one.
  for (int frame = 0; frame < 60 * 30 && path.pathfinderState != Pathfinder::PathfinderState::Ready; ++frame) Frames(1);
  // With the timer at zero and the path emptied, neither the regular move nor an old route can
  // explain a path that appears after the hit. No frame runs in between, so the hit itself must
  // set it.
  goblin.currentTime = 0;
  path.pathLeftToGo.clear();
  numbers->cowGoblinEnemy->TakeDamage(1);
  EXPECT_FALSE(path.pathLeftToGo.empty()) << "a hit sends a resting goblin off at once";
}

TEST_F(CowModeTest, ThePortalPausesTheGameOnTheLeadersStepOnly) {
  Object* portal = app->GetWorld().Find("Portal");
  ASSERT_NE(portal, nullptr);
  auto* pause = app->GetWorld().FindObjectOfType<PauseManager>();
  ASSERT_NE(pause, nullptr);
  // Six units away is outside the portal's reach, which shows that the pause comes from stepping
  // onto it and not from its mere presence.
  Stand(portal->Position() + glm::vec2{0, 6});
  EXPECT_FALSE(pause->isPaused);
  Stand(portal->Position());
  Frames(2);
  EXPECT_TRUE(pause->isPaused);
}

}  // namespace
}  // namespace ember
