#include <gtest/gtest.h>

#include <cstdlib>
#include <glm/geometric.hpp>

#include "app/App.h"
#include "battle/BattleRun.h"
#include "battle/Character.h"
#include "battle/GameManager.h"
#include "battle/Level.h"
#include "battle/LevelMainGame.h"
#include "content/battle/BattleScene.h"
#include "enemies/EnemiesManager.h"
#include "enemies/Enemy.h"
#include "enemies/LimitedArea.h"
#include "engine/physics/Body.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "engine/util/Errors.h"
#include "platform/Clock.h"
#include "platform/Image.h"
#include "quests/JustSpin.h"
#include "quests/QuestBase.h"
#include "quests/QuestIndicator.h"
#include "quests/QuestManager.h"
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
class QuestBattle : public ::testing::TestWithParam<QuestCase> {
protected:
  platform::VirtualClock clock;
  std::filesystem::path data;
  std::unique_ptr<App> app;

  void SetUp() override {
    Errors::Reset();
    std::string pattern = (std::filesystem::temp_directory_path() / "emberguard-quest-XXXXXX").string();
    data = mkdtemp(pattern.data());
    AppOptions options;
    options.headless = true;
    options.dataDir = data;
    options.server = "http://127.0.0.1:1/api/";
    options.seed = 11;
    app = std::make_unique<App>(options, clock);
    content::LoadBattle(World(), 1);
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
  void TearDown() override {
    app.reset();
    std::filesystem::remove_all(data);
  }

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
    Leader().SetPosition(Leader().Position() + glm::vec2{0, -40});
    const int before = life.currentHp;
    Seconds(c.quest == 10 ? 40 : 20);  // the fort lane's minions walk its length first
    EXPECT_LT(life.currentHp, before) << "nothing hurt what the quest protects";
    life.TakeDamage(life.currentHp);
    Seconds(0.5f);
    EXPECT_TRUE(LevelMainGame::Current()->isGameOver);
    EXPECT_FALSE(manager.isClearQuest);
    return;
  }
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
      const Object* keep = manager.ChaseTarget();
      Leader().SetPosition(keep ? keep->Position() + glm::vec2{0, -1.5f} : Zone().Position());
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

}  // namespace
}  // namespace ember
