/*
 * Plays the first-generation quests inside a real battle and checks their targets, health figures,
 * positions and endings. The fixture loads stage 1, gives the quest manager round boss figures and
 * builds the quests under a holder object; a test then finds a quest by type, starts it by hand
 * and fells its targets or moves its clock. Several quests often run at once, to show that ending
 * one leaves another alone. The battle moves on just when Frames is called.
 */
#include <gtest/gtest.h>

#include "app/App.h"
#include "app/Headless.h"
#include "battle/BattleRun.h"
#include "battle/Character.h"
#include "battle/GameManager.h"
#include "content/battle/BattleScene.h"
#include "content/quests/FirstGenerationQuests.h"
#include "enemies/Enemy.h"
#include "enemies/LimitedArea.h"
#include "enemies/SpecialWeapon.h"
#include "engine/scene/World.h"
#include "engine/util/Errors.h"
#include "platform/Clock.h"
#include "platform/TempFolder.h"
#include "quests/QuestManager.h"
#include "quests/QuestZone.h"
#include "quests/legacy/DevilQuestLevel.h"
#include "quests/legacy/EscortQuestLevel.h"
#include "quests/legacy/QuestLevel4.h"
#include "quests/legacy/QuestLevel7.h"
#include "quests/legacy/StatueQuestLevel.h"
#include "quests/legacy/TowerQuestLevel.h"

namespace ember {
namespace {

/// The first-generation quests set down in stage 1-1's real battle and started by hand, as a scene would.
class FirstGenerationQuestTest : public ::testing::Test {
protected:
  void SetUp() override {
    Errors::Reset();
    options = test::Headless(8, folder.Path());
    app = std::make_unique<App>(options, clock);
    app->Frame();
    // Clears whatever an earlier test left in the shared run before the battle reads it.
    BattleRun::Current() = BattleRun{};
    content::LoadBattle(app->GetWorld(), 1);
    Frames(3);
    for (Character* member : app->GetWorld().FindObjectsOfType<Character>(false))
      member->maxHp = member->currentHp = 50000000;
    manager = app->GetWorld().FindObjectOfType<QuestManager>(true);
    // A fatal failure in SetUp also skips the test body, so no test goes on with a null manager.
    ASSERT_NE(manager, nullptr);
    // The expected health values are multiples of this 1000: 500 for the second quest's statues,
    // 1500 for the sixth quest's towers, 3000 for the goblin.
    manager->bossHp = 1000;
    manager->bossDamage = 7;
    {
      // The batch closes at the end of this scope, before the frames below run, so the holder and
      // the quests are made as one set.
      World::Batch batch(app->GetWorld());  // as a scene's builder makes them
      Object& holder = app->GetWorld().Create("Holder");
      content::BuildFirstGenerationQuests(holder, *manager);
    }
    Frames(2);
  }
  void TearDown() override { EXPECT_EQ(Errors::Count(), 0); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) app->Frame();
  }
  // The result is dereferenced unchecked, so the quest type must be among those built in SetUp.
  template <class T>
  T& Find() {
    return *app->GetWorld().FindObjectOfType<T>(true);
  }
  /// Fells targets the way the first generation counts them: by a damage zone's hits.
  void ZoneKill(Enemy& target) {
    // This overload, which names a weapon and a colour, is the hit that the quests count; the
    // plain TakeDamage used in the tower test doesn't lower their count.
    target.TakeDamage(10000000, SpecialWeapon::None, platform::Color::White());
    Frames(1);
  }
  // Copies the living targets into plain pointers first, so a loop that fells them doesn't walk
  // the quest's own list while the quest may be changing it.
  std::vector<Enemy*> Live(const std::vector<Ref<Enemy>>& list) {
    std::vector<Enemy*> alive;
    for (const Ref<Enemy>& e : list)
      if (e) alive.push_back(e.Get());
    return alive;
  }

  platform::TempFolder folder;
  platform::VirtualClock clock;
  AppOptions options;
  std::unique_ptr<App> app;
  QuestManager* manager = nullptr;
};

TEST_F(FirstGenerationQuestTest, TowersStandOnASquareAndCountOnlyWhenAZoneFellsThem) {
  auto& one = Find<QuestLevel1>();
  auto& six = Find<QuestLevel6>();
  EXPECT_FALSE(one.allObjects->ActiveSelf()) << "hidden until started";
  one.StartQuest();
  six.StartQuest();
  ASSERT_EQ(one.towers.size(), 4u);
  const glm::vec2 centre = manager->Position();
  // The towers stand 8 units from the centre on both axes; the first is the upper left corner and
  // the last the lower right.
  EXPECT_EQ(one.towers[0]->Position(), centre + glm::vec2(-8, 8));
  EXPECT_EQ(one.towers[3]->Position(), centre + glm::vec2(8, -8));
  EXPECT_EQ(one.towers[0]->stats.hp, 1000);
  EXPECT_EQ(six.towers[0]->stats.hp, 1500);
  EXPECT_EQ(one.towers[0]->stats.damage, 7);
  EXPECT_EQ(one.towers[0]->enemyTypeState, Enemy::EnemyType::Obstacle);

  one.towers[0]->TakeDamage(10000000);  // a plain death does not reach the first generation
  Frames(1);
  // The count stays at 4 and the quest goes on, although the tower was dealt far more than its
  // 1000 health.
  EXPECT_EQ(one.towerCount, 4);
  EXPECT_TRUE(one.isNowQuest);
  // Felling the sixth quest's towers by zone hits brings its count to zero, which ends the quest
  // and hides its objects.
  for (Enemy* tower : Live(six.towers)) ZoneKill(*tower);
  EXPECT_EQ(six.towerCount, 0);
  EXPECT_FALSE(six.isNowQuest);
  EXPECT_FALSE(six.allObjects->ActiveSelf());
}

TEST_F(FirstGenerationQuestTest, StatuesScatterWithTheirSpacingAndClearWhenAllFall) {
  auto& two = Find<QuestLevel2>();
  auto& nine = Find<QuestLevel9>();
  two.ststueDistance = 3;
  nine.ststueDistance = 1;  // ignored: the ninth keeps 5
  nine.ststueCount = 4;
  // A reach of 12 leaves ample room for four statues 5 apart, so the spacing can be kept here.
  nine.spawnDistance = 12;
  two.StartQuest();
  nine.StartQuest();
  // The second quest's count isn't set above, so six is its default.
  ASSERT_EQ(two.statues.size(), 6u);
  EXPECT_EQ(two.statues[0]->stats.hp, 500);
  EXPECT_EQ(nine.statues[0]->stats.hp, 1000);
  // Compares each pair of statues once. The small allowance is for float rounding.
  for (size_t a = 0; a < nine.statues.size(); ++a)
    for (size_t b = a + 1; b < nine.statues.size(); ++b)
      EXPECT_GE(glm::distance(nine.statues[a]->Position(), nine.statues[b]->Position()), 5 - 1e-4f);
  for (Enemy* statue : Live(two.statues)) ZoneKill(*statue);
  EXPECT_FALSE(two.isNowQuest);
  EXPECT_TRUE(nine.isNowQuest);
}

TEST_F(FirstGenerationQuestTest, AnImpossibleSpacingStillPlacesEveryStatue) {
  auto& two = Find<QuestLevel2>();
  // Even a square reaching 5 to each side of the centre holds at most nine points 5 apart, in a 3
  // by 3 grid, so ten statues can't all keep the spacing. Placement must still end and lay the
  // full number.
  two.ststueCount = 10;
  two.ststueDistance = 5;
  two.spawnDistance = 5;
  two.StartQuest();
  EXPECT_EQ(two.statues.size(), 10u) << "the scatter gives up its spacing after a bounded number of tries";
}

TEST_F(FirstGenerationQuestTest, TheDevilStatueAndTheGoblinRiseBesideTheTeamAndEndItWhenTheyFall) {
  auto& three = Find<QuestLevel3>();
  auto& ten = Find<QuestLevel10>();
  auto& seven = Find<QuestLevel7>();
  // Read before the quests start, since they place their targets relative to where the leader
  // stands at that moment.
  const glm::vec2 team = GameManager::instance->currentCenterCharacter->Position();
  three.StartQuest();
  ten.StartQuest();
  seven.StartQuest();
  EXPECT_EQ(three.devilStatue->Position(), team + glm::vec2(0, 5));
  EXPECT_EQ(three.devilStatue->stats.hp, 2000);
  EXPECT_EQ(ten.devilStatue->stats.hp, 3000);
  Enemy& goblin = *seven.goblin->Get<Enemy>();
  EXPECT_EQ(goblin.stats.hp, 3000);
  EXPECT_EQ(goblin.enemyTypeState, Enemy::EnemyType::Obstacle);
  Frames(60);
  // One second of running must take the goblin more than half a unit from the point 2 above the
  // team's old place.
  EXPECT_GT(glm::distance(goblin.Position(), team + glm::vec2(0, 2)), 0.5f) << "the goblin runs";
  ZoneKill(*three.devilStatue);
  ZoneKill(goblin);
  EXPECT_FALSE(three.isNowQuest);
  EXPECT_FALSE(seven.isNowQuest);
  // The tenth quest's statue was not felled, so that quest must outlast the other two.
  EXPECT_TRUE(ten.isNowQuest);
}

TEST_F(FirstGenerationQuestTest, TheTimedQuestsEndAfterTheirTimeFromCreation) {
  auto& survive = Find<QuestLevel4>();
  auto& escort = Find<QuestLevel5>();
  LimitedArea& zone = *QuestZone::Zone();
  survive.StartQuest();
  Frames(60 * 6);  // the zone takes 5 s to move and resize
  EXPECT_FLOAT_EQ(zone.Owner().LocalScale().x, 14) << "the quest's own safe zone";
  escort.StartQuest();
  Character& fairy = *escort.fairy->Get<Character>();
  // Twice the manager's bossHp of 1000.
  EXPECT_EQ(fairy.maxHp, 2000);
  EXPECT_EQ(manager->movingFairy.Get(), escort.fairy.Get());
  EXPECT_FALSE(manager->isFairyAlive) << "the enemies keep chasing the team";
  // The clocks run from creation, so a quest started late has less than its 240 s.
  survive.time = escort.time = 239.9f;
  Frames(12);
  // Another 6 s for the zone, which needs 5 s to return to its normal size.
  Frames(60 * 6);
  EXPECT_FALSE(survive.isNowQuest);
  EXPECT_FALSE(escort.isNowQuest);
  EXPECT_FLOAT_EQ(zone.Owner().LocalScale().x, zone.safeZoneX) << "the zone is back to its normal size";
  EXPECT_FALSE(escort.allObjects->ActiveSelf());
}

}  // namespace
}  // namespace ember
