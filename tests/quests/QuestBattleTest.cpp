#include <gtest/gtest.h>

#include <cstdlib>
#include <glm/geometric.hpp>

#include "app/App.h"
#include "battle/BattleRun.h"
#include "battle/Character.h"
#include "battle/GameManager.h"
#include "battle/HolderDPS.h"
#include "battle/Level.h"
#include "battle/LevelMainGame.h"
#include "battle/StageOneBattle.h"
#include "content/battle/BattleScene.h"
#include "enemies/EnemiesManager.h"
#include "enemies/Enemy.h"
#include "enemies/LimitedArea.h"
#include "enemies/skills/JustSpin.h"
#include "engine/physics/Body.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "engine/util/Errors.h"
#include "platform/Clock.h"
#include "platform/FramePixels.h"
#include "platform/TempFolder.h"
#include "quests/Quest9.h"
#include "quests/QuestBase.h"
#include "quests/QuestIndicator.h"
#include "quests/QuestManager.h"
#include "quests/actors/Bomb.h"
#include "ui/ingame/UI_Ingame.h"
#include "weapons/WeaponBase.h"
#include "weapons/WeaponLayers.h"
#include "weapons/WeaponManager.h"
#include "weapons/zones/TriggerRange.h"

namespace ember {
namespace {

// How a case ends: its targets broken by plain hits or by a damage zone, its time running out with the goal
// open, its own clock for a quest won by surviving, or the character it protects falling.
enum class Finish { PlainHits, Zone, Failure, Survived, ProtectedFalls };

struct QuestCase {
  int quest;
  int variant;
  Finish finish;
  int targets;  // goal targets at the start
};

std::string Name(const QuestCase& c) {
  const char* how[] = {"hits", "zone", "failure", "survived", "fallen"};
  return fmt::format("Quest{}_{}_{}", c.quest, c.variant, how[int(c.finish)]);
}

/// Stage 1's running battle, headless, with a team that never falls, ready for a quest to start.
class QuestBattleFixture : public ::testing::Test {
protected:
  platform::VirtualClock clock;
  platform::TempFolder data;  // the cases run side by side
  std::unique_ptr<App> app;

  void SetUp() override {
    Errors::Reset();
    app = test::StageOneBattle(clock, data.Path(), 11);
    Seconds(2);
    // A team that never falls, and stands where it is: a standing team would be shoved out of its safe
    // zone by the crowd.
    for (Character* member : World().FindObjectsOfType<Character>(false))
      if (member->isHero) {
        member->maxHp = member->currentHp = 50000000;
        if (Body* body = member->Get<Body>()) body->SetMass(100000);
      }
    // The quest phase comes some minutes into a stage, with a team that has taken its cards: it takes the
    // first card offered, here and as it goes on, and no card choice stops the battle.
    level = World().FindObjectOfType<Level>();
    level->screens.Reset();
    for (int card = 0; card < 10; ++card) {
      level->PlusLevel_Dev();
      TakeCard();
    }
  }
  void TakeCard() {
    if (level && level->isOfferOpen && !level->selectedupgrades.empty()) level->Upgrade(0);
  }
  Level* level = nullptr;
  void TearDown() override { app.reset(); }

  ember::World& World() { return app->GetWorld(); }
  void Seconds(float seconds) {
    for (int frame = 0; frame < int(seconds * 60); ++frame) {
      app->Frame();
      TakeCard();
      if (!clearSeen && Manager().isClearQuest) {
        clearSeen = true;
        leaderAtClear = Leader().Position();
      }
    }
  }
  bool clearSeen = false;
  glm::vec2 leaderAtClear{0, 0};
  QuestManager& Manager() { return *World().FindObjectOfType<QuestManager>(true); }
  EnemiesManager& Enemies() { return *EnemiesManager::instance; }
  LimitedArea& Zone() { return *World().FindObjectOfType<LimitedArea>(true); }
  Object& Leader() { return *GameManager::instance->currentCenterCharacter; }

  /// The quest's goal targets still standing: the live enemies two levels below the quest's object.
  std::vector<Enemy*> Targets() {
    std::vector<Enemy*> found;
    QuestBase* quest = Manager().nowQuest.Get();
    if (!quest) return found;
    for (size_t i = 0; i < quest->Owner().ChildCount(); ++i) {
      Object& group = quest->Owner().ChildAt(i);
      for (size_t k = 0; k < group.ChildCount(); ++k)
        if (Enemy* target = group.ChildAt(k).Get<Enemy>(); target && group.ChildAt(k).ActiveInHierarchy())
          found.push_back(target);
    }
    return found;
  }

  /// A damage zone of the leader's first weapon, as a weapon's effect would be, standing over `at`.
  Object& DamageZone(glm::vec2 at) {
    Object& zone = World().Create("TestZone");
    zone.SetLayer(WeaponLayers::weapon);
    zone.Add<Body>(BodyType::Kinematic);
    zone.Add<CircleCollider>(2.0f).SetTrigger(true);
    auto& range = zone.Add<TriggerRange>();
    range.weapon = Leader().Get<WeaponManager>()->weapons.front();
    range.specialWeapon = SpecialWeapon::Cross;
    zone.SetPosition(at);
    return zone;
  }

  std::string Progress() { return Manager().questCount ? Manager().questCount->text : ""; }
};

class QuestBattle : public QuestBattleFixture, public ::testing::WithParamInterface<QuestCase> {};

TEST_P(QuestBattle, RunsToItsEndAndLeavesTheBattleAsItWas) {
  const QuestCase c = GetParam();
  QuestManager& manager = Manager();
  const glm::vec2 zoneSize = glm::vec2(Zone().Owner().LocalScale());
  const glm::vec2 zoneAt = Zone().Position();
  manager.StartQuest(c.quest, c.variant);
  ASSERT_TRUE(manager.nowQuest);
  Seconds(0.5f);
  ASSERT_EQ(int(Targets().size()), c.targets);
  for (Enemy* target : Targets()) {
    EXPECT_EQ(target->enemyTypeState, Enemy::EnemyType::Obstacle);
    EXPECT_TRUE(target->enemySpriteRenderer) << "hits on a target without a look are ignored";
  }
  Seconds(6);
  EXPECT_TRUE(app->Screenshot().SavePng(Name(c) + ".png"));

  if (c.finish == Finish::ProtectedFalls) {
    Object* protectedOne = manager.ChaseTarget();
    ASSERT_NE(protectedOne, nullptr) << "every enemy goes for what the quest protects";
    Character& life = *protectedOne->Get<Character>();
    EXPECT_TRUE(life.protectOne);
    EXPECT_FALSE(life.isHero);
    if (c.quest != 10) {
      EXPECT_EQ(Progress(), fmt::format("♥({}/{})", life.currentHp, life.maxHp));
    }
    // Enemies and hazards reach it; a last blow loses the run with the quest's failure text.
    // With the team away, the enemies reach it.
    // (still inside its safe zone: beyond the lane's enemy gate, or far down the open field).
    Leader().SetPosition(Zone().Position() + (c.quest == 10 ? glm::vec2{35, 0} : glm::vec2{0, -25}));
    const int before = life.currentHp;
    Seconds(c.quest == 10 ? 40 : 20);  // the fort lane's minions walk its length first
    EXPECT_LT(life.currentHp, before) << "nothing hurt what the quest protects";
    life.TakeDamage(life.currentHp);
    Seconds(0.5f);
    EXPECT_TRUE(LevelMainGame::Current()->isGameOver);
    EXPECT_FALSE(manager.isClearQuest);
    return;
  }
  // A case that is not won by its targets keeps them standing: the team's own weapons would break them.
  if (c.finish == Finish::Failure || c.finish == Finish::Survived)
    for (Enemy* target : Targets()) target->stats.hp = 100000000;
  if (c.finish == Finish::Failure) {
    Seconds(QuestManager::kQuestSeconds);
    EXPECT_FALSE(manager.isClearQuest);
    // The timeline's check at the end of the quest's time is what fails it.
    EXPECT_TRUE(manager.HasRunningQuest());
    EXPECT_FALSE(manager.IsRunningQuestWaiting());
    return;
  }
  if (c.finish == Finish::Survived) {
    // The team plays it as a player would: it keeps to what the quest protects, or to the safe zone as it
    // drifts, and lives through the time.
    EXPECT_TRUE(manager.IsRunningQuestWaiting());
    for (float t = 6.5f; t < QuestManager::kQuestSeconds - 0.5f; t += 0.25f) {
      // A fairy flies where she likes; the team follows her only as far as its safe zone goes.
      const Object* keep = manager.ChaseTarget();
      const glm::vec2 half = glm::vec2(Zone().Owner().LocalScale()) * 0.5f - glm::vec2{2, 2};
      const glm::vec2 want = keep ? keep->Position() + glm::vec2{0, -1.5f} : Zone().Position();
      Leader().SetPosition(glm::clamp(want, Zone().Position() - half, Zone().Position() + half));
      // And it fights off whatever reaches the keep, as a team with its cards would: the battle on its own
      // offers none to take.
      if (keep)
        for (const Ref<Enemy>& enemy : Enemies().enemyPool)
          if (enemy && enemy->Owner().ActiveSelf() && glm::distance(enemy->Position(), keep->Position()) < 3)
            enemy->TakeDamage(100000);
      Seconds(0.25f);
    }
    EXPECT_FALSE(manager.isClearQuest) << "a waiting quest clears when its time is up";
    Seconds(1.5f);
    EXPECT_FALSE(LevelMainGame::Current()->isGameOver);
  }
  for (int round = 0; round < 400 && !manager.isClearQuest; ++round) {
    const std::vector<Enemy*> standing = Targets();
    if (standing.empty()) break;
    if (c.finish == Finish::PlainHits) {
      for (Enemy* target : standing) target->TakeDamage(2000);
      Seconds(0.1f);
    } else {
      Object& zone = DamageZone(standing.front()->Position());
      Seconds(0.3f);
      World().Destroy(zone);
    }
  }
  Seconds(0.5f);
  EXPECT_TRUE(manager.isClearQuest);
  EXPECT_FALSE(manager.isNowQuest);

  // Afterwards: the safe zone grows back to its size round the leader, unturned; normal spawning is on;
  // enemies chase the leader again; and no arrow is left on the screen.
  Seconds(6);
  EXPECT_NEAR(Zone().Owner().LocalScale().x, zoneSize.x, 0.01f);
  EXPECT_NEAR(Zone().Owner().LocalScale().y, zoneSize.y, 0.01f);
  // A quest that moved the zone sends it back to where the leader stood at the clear.
  const glm::vec2 zoneNow = Zone().Position();
  EXPECT_TRUE(glm::distance(zoneNow, zoneAt) < 0.01f || glm::distance(zoneNow, leaderAtClear) < 0.2f)
      << zoneNow.x << "," << zoneNow.y;
  EXPECT_EQ(Zone().Owner().LocalRotation(), 0);
  EXPECT_EQ(Zone().Get<JustSpin>(), nullptr);
  EXPECT_FALSE(Enemies().isStopSpawn);
  EXPECT_EQ(manager.ChaseTarget(), nullptr);
  Object& arrows = *manager.indicatorCanvas;
  for (size_t i = 0; i < arrows.ChildCount(); ++i) EXPECT_FALSE(arrows.ChildAt(i).ActiveSelf()) << "an arrow is left";
  EXPECT_EQ(Errors::Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Quests, QuestBattle,
    ::testing::Values(
        QuestCase{1, 1, Finish::PlainHits, 4}, QuestCase{1, 2, Finish::Zone, 4}, QuestCase{1, 3, Finish::PlainHits, 4},
        QuestCase{1, 4, Finish::Zone, 4}, QuestCase{1, 1, Finish::Failure, 4}, QuestCase{2, 1, Finish::Zone, 8},
        QuestCase{2, 2, Finish::PlainHits, 12}, QuestCase{2, 3, Finish::Zone, 12},
        QuestCase{2, 4, Finish::PlainHits, 12}, QuestCase{2, 2, Finish::Failure, 12}, QuestCase{3, 1, Finish::Zone, 1},
        QuestCase{3, 2, Finish::PlainHits, 1}, QuestCase{3, 3, Finish::Zone, 2}, QuestCase{3, 4, Finish::PlainHits, 2},
        QuestCase{3, 3, Finish::Failure, 2}, QuestCase{6, 1, Finish::PlainHits, 1}, QuestCase{6, 2, Finish::Zone, 3},
        QuestCase{6, 3, Finish::PlainHits, 3}, QuestCase{6, 4, Finish::Zone, 10}, QuestCase{6, 2, Finish::Failure, 3},
        QuestCase{7, 1, Finish::Zone, 1}, QuestCase{7, 2, Finish::PlainHits, 2}, QuestCase{7, 3, Finish::Zone, 1},
        QuestCase{7, 4, Finish::PlainHits, 1}, QuestCase{7, 1, Finish::Failure, 1},
        QuestCase{9, 1, Finish::PlainHits, 1}, QuestCase{9, 2, Finish::Zone, 2}, QuestCase{9, 3, Finish::PlainHits, 2},
        QuestCase{9, 4, Finish::Zone, 3}, QuestCase{9, 2, Finish::Survived, 2}, QuestCase{4, 1, Finish::Survived, 0},
        QuestCase{4, 2, Finish::Survived, 0}, QuestCase{4, 3, Finish::Survived, 0},
        QuestCase{4, 4, Finish::Survived, 0}, QuestCase{5, 1, Finish::Survived, 0},
        QuestCase{5, 2, Finish::Survived, 0}, QuestCase{5, 3, Finish::Survived, 5},
        QuestCase{5, 4, Finish::ProtectedFalls, 5}, QuestCase{8, 1, Finish::Survived, 0},
        QuestCase{8, 2, Finish::Survived, 0}, QuestCase{8, 3, Finish::Survived, 0},
        QuestCase{8, 4, Finish::Survived, 0}, QuestCase{10, 1, Finish::PlainHits, 1}, QuestCase{10, 2, Finish::Zone, 1},
        QuestCase{10, 3, Finish::PlainHits, 1}, QuestCase{10, 4, Finish::Zone, 1}, QuestCase{10, 1, Finish::Failure, 1},
        QuestCase{10, 2, Finish::ProtectedFalls, 1}, QuestCase{11, 1, Finish::Survived, 0},
        QuestCase{11, 2, Finish::Survived, 0}, QuestCase{11, 3, Finish::Survived, 0},
        QuestCase{11, 4, Finish::Survived, 0}, QuestCase{11, 3, Finish::ProtectedFalls, 0}),
    [](const ::testing::TestParamInfo<QuestCase>& info) { return Name(info.param); });

// One quest at a time, reported once: a start while one runs or after the clear changes nothing, and a
// second clear neither. The clear shows its message for 3 s and hides the quest's panel and objects.
TEST_F(QuestBattleFixture, TheManagerRunsOneQuestAndReportsItsClearOnce) {
  QuestManager& manager = Manager();
  manager.StartQuest(2, 1);
  Ref<QuestBase> first = manager.nowQuest;
  ASSERT_TRUE(first);
  EXPECT_TRUE(manager.questInfo->ActiveSelf());
  EXPECT_EQ(manager.questTimeText->text, "2:00");
  manager.StartQuest(3, 1);
  EXPECT_EQ(manager.nowQuest.Get(), first.Get());
  Seconds(1.2f);
  EXPECT_EQ(manager.questTimeText->text, "1:59");
  first->ClearQuest();
  EXPECT_TRUE(manager.isClearQuest);
  EXPECT_FALSE(first->Owner().ActiveSelf());
  EXPECT_FALSE(manager.questInfo->ActiveSelf());
  auto& hud = *World().FindObjectOfType<UI_Ingame>();
  EXPECT_TRUE(hud.QuestMessage->ActiveSelf());
  EXPECT_EQ(hud.text_QuestMessage->text, manager.QuestText(0));
  first->ClearQuest();
  manager.StartQuest(3, 1);
  EXPECT_EQ(manager.nowQuest.Get(), first.Get());
  Seconds(3.5f);
  EXPECT_FALSE(hud.QuestMessage->ActiveSelf());
  EXPECT_EQ(manager.questTimeText->text, "1:59") << "the timer stops at the clear";
}

// A statue down to half its hit points shows its cracks.
TEST_F(QuestBattleFixture, AStatueHalfBrokenLooksIt) {
  Manager().StartQuest(2, 1);
  Seconds(0.2f);
  Enemy& statue = *Targets().front();
  EXPECT_EQ(statue.enemySpriteRenderer->sprite, "quest_statue");
  statue.TakeDamage(statue.maxHp / 2 + statue.stats.defensive + 1);
  Seconds(0.1f);
  EXPECT_EQ(statue.enemySpriteRenderer->sprite, "quest_statue_cracked");
}

/// The bombers' bombs, left to go off: 100 s after the start each blast hurts whoever stands in it once with
/// 30 damage units and takes its bomber; from then on the quest no longer counts bombers and waits out its
/// 120 s.
TEST_F(QuestBattleFixture, BombsThatGoOffLeaveTheBomberQuestToItsClock) {
  QuestManager& manager = Manager();
  manager.StartQuest(9, 2);
  auto& quest = dynamic_cast<Quest9&>(*manager.nowQuest);
  Seconds(0.5f);
  for (Enemy* bomber : Targets()) bomber->stats.hp = 100000000;  // the team cannot stop them in time
  Character& leader = *Leader().Get<Character>();
  int before = 0;
  for (float t = 0.5f; t < Bomb::kFuseSeconds - 0.5f; t += 0.25f) {
    // They have caught up with the team and stay on it, the team in their blast.
    float side = 1.5f;
    for (Enemy* bomber : Targets()) {
      bomber->SetPosition(Leader().Position() + glm::vec2{side, 0});
      side = -side;
    }
    before = leader.currentHp;
    Seconds(0.25f);
  }
  const std::vector<Enemy*> bombers = Targets();
  ASSERT_EQ(bombers.size(), 2u);
  Seconds(1);
  EXPECT_TRUE(quest.isBoom);
  EXPECT_TRUE(Targets().empty()) << "a bomb takes its bomber with it";
  EXPECT_EQ(quest.bomberCount, 2) << "bombers lost to their own bombs do not count";
  EXPECT_LE(leader.currentHp, before - 30 * manager.bossDamage + 1);
  EXPECT_FALSE(manager.isClearQuest);
  Seconds(QuestManager::kQuestSeconds - Bomb::kFuseSeconds);
  EXPECT_TRUE(manager.isClearQuest);
  EXPECT_FALSE(LevelMainGame::Current()->isGameOver);
}

/// The stage's own quest, reached through the battle's timeline from the middle boss's fall: stage 1-1 runs
/// quest 1 in its first variant. Cleared, the stage goes on to its final boss; left standing, the run is
/// lost at the quest's time with the failure text.
class QuestTimeline : public QuestBattleFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(QuestTimeline, TheStagesQuestComesAfterTheMiddleBossAndDecidesTheRun) {
  const bool destroyTargets = GetParam();
  LevelMainGame& controller = *LevelMainGame::Current();
  QuestManager& manager = Manager();
  EXPECT_EQ(controller.questNum, 1);
  EXPECT_EQ(controller.questValue, 1);
  controller.TakeDownMidBoss();
  Seconds(117 + 2.5f);
  EXPECT_FALSE(manager.nowQuest) << "announced for 3 s first";
  Seconds(1);
  ASSERT_TRUE(manager.nowQuest);
  EXPECT_EQ(manager.questName->text, manager.QuestText(1));
  EXPECT_EQ(Progress(), "(0/4)");
  if (destroyTargets) {
    for (int round = 0; round < 50 && !Targets().empty(); ++round) {
      for (Enemy* target : Targets()) target->TakeDamage(5000);
      Seconds(0.1f);
    }
    EXPECT_TRUE(manager.isClearQuest);
  }
  Seconds(125);  // past the timeline's test of the quest
  EXPECT_EQ(controller.isGameOver, !destroyTargets);
  if (!destroyTargets) {
    EXPECT_EQ(World().FindObjectOfType<UI_Ingame>()->text_QuestMessage->text, manager.QuestText(12));
    return;
  }
  Seconds(60);
  EXPECT_TRUE(controller.isBossSpawned);
  EXPECT_FALSE(controller.isGameOver);
  const auto& bosses = Enemies().bossEnemiesList;
  EXPECT_TRUE(std::any_of(bosses.begin(), bosses.end(), [](const Ref<Enemy>& boss) { return bool(boss); }))
      << "the final boss comes";
  EXPECT_EQ(Errors::Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Stage1, QuestTimeline, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& info) {
  return info.param ? "Cleared" : "LeftStanding";
});

/// Other kinds in the timeline: a quest won by surviving passes the timeline's test while it still runs, and
/// one that stopped the normal waves gives them back; either way the final boss comes.
class QuestTimelineKinds : public QuestBattleFixture, public ::testing::WithParamInterface<QuestCase> {};

TEST_P(QuestTimelineKinds, TheFinalBossComesAfterTheQuest) {
  const QuestCase c = GetParam();
  LevelMainGame& controller = *LevelMainGame::Current();
  QuestManager& manager = Manager();
  controller.questNum = c.quest;
  controller.questValue = c.variant;
  controller.TakeDownMidBoss();
  float elapsed = 117 + 3.5f;
  Seconds(elapsed);
  ASSERT_TRUE(manager.nowQuest);
  for (; elapsed < 250 && !manager.isClearQuest; elapsed += 0.25f) {
    if (c.finish == Finish::PlainHits)
      for (Enemy* target : Targets()) target->TakeDamage(5000);
    else
      Leader().SetPosition(Zone().Position());  // a player keeps to the drifting zone
    Seconds(0.25f);
  }
  EXPECT_TRUE(manager.isClearQuest);
  EXPECT_FALSE(Enemies().isStopSpawn);
  EXPECT_EQ(manager.ChaseTarget(), nullptr);
  Seconds(305 - elapsed);  // the final boss comes 300 s after the middle boss
  EXPECT_TRUE(controller.isBossSpawned);
  EXPECT_FALSE(controller.isGameOver);
  const auto& bosses = Enemies().bossEnemiesList;
  EXPECT_TRUE(std::any_of(bosses.begin(), bosses.end(), [](const Ref<Enemy>& boss) { return bool(boss); }));
}

INSTANTIATE_TEST_SUITE_P(Stage1, QuestTimelineKinds,
                         ::testing::Values(QuestCase{4, 3, Finish::Survived, 0},
                                           QuestCase{10, 4, Finish::PlainHits, 1}),
                         [](const ::testing::TestParamInfo<QuestCase>& info) { return Name(info.param); });

}  // namespace
}  // namespace ember
