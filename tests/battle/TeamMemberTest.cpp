/*
 * Tests how team members take damage, heal, walk, hand over the lead and bring the game to an end.
 * The fixture links the stat sheets, the registry, the formation and the controller by hand, then
 * ticks once so that the components start. Tests act on one member or the controller and read the
 * effect on the others: a fall reaches the registry, which moves the lead and the formation on,
 * and the last fall reaches the controller. Where a result depends on movement or scene loading, a
 * test ticks the world before it looks.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "battle/Character.h"
#include "battle/EnableEventObject.h"
#include "battle/Formation.h"
#include "battle/GameManager.h"
#include "battle/HolderDPS.h"
#include "battle/LevelMainGame.h"
#include "battle/PlayerMove.h"
#include "engine/scene/World.h"
#include "engine/util/Errors.h"

namespace ember {
namespace {

/// Three members with 1000 HP and 30 defense, carried by a formation, under a battle controller whose
/// game-over presentation counts its endings.
class TeamMemberTest : public ::testing::Test {
protected:
  World world;
  GameManager* battle = nullptr;
  LevelMainGame* controller = nullptr;
  std::vector<Character*> members;
  int endings = 0;

  void SetUp() override {
    Errors::Reset();
    auto& holder = world.Create("HolderDPS").Add<HolderDPS>();
    // Sheets are numbered from 0 and the member objects created below from 1, so PlayerCharacter_1
    // uses sheet 0. The values are attack, defense and HP.
    for (int slot = 0; slot < 3; ++slot) holder.SetApplyCharacterDPS(slot, 10, 30, 1000);
    Object& registry = world.Create("GameManager");
    battle = &registry.Add<GameManager>();
    Object& end = world.Create("GameOver");
    // With no waiting time, the presentation ends within the few frames a test runs.
    end.Add<EnableEventObject>().limitTime = 0;
    // Starts inactive, because switching it on is how a game over shows. One test checks that it
    // stays off after a win.
    end.SetActive(false);
    controller = &world.Create("LevelMainGame").Add<LevelMainGame>();
    controller->endObject = end;
    Object& formationObject = world.Create("Formation");
    auto& formation = formationObject.Add<Formation>();
    Formation::FormationType shape{"Type1", formationObject, {}};
    for (int k = 0; k < 3; ++k) {
      Object& point = formationObject.Child("Point" + std::to_string(k));
      // The points lie at (0, 0), (1, -1) and (2, -2). Point 0 is the leader's own place, so the
      // others are offsets from the leader.
      point.SetLocalPosition({float(k), -float(k)});
      shape.pointGroupList.push_back({point.Name(), point});
    }
    // push_back stores a copy, so the points must already be in the shape. One added to it later
    // would not reach the formation.
    formation.formationType.push_back(shape);
    battle->formation = formation;
    for (int slot = 1; slot <= 3; ++slot) {
      Object& member = world.Create("PlayerCharacter_" + std::to_string(slot));
      auto& life = member.Add<Character>();
      life.playerMove = member.Add<PlayerMove>();
      members.push_back(&life);
      battle->teamMembers.push_back(member);
      formation.playerCharacterList.push_back(member);
    }
    controller->playerMove = members[0]->playerMove;
    // Every link is in place before this first tick. No leader is named by hand, yet the first
    // member leads once SetUp is done.
    world.Tick();
  }
  void TearDown() override { EXPECT_EQ(Errors::Count(), 0); }

  Object* Leader() const { return battle->currentCenterCharacter.Get(); }
};

TEST_F(TeamMemberTest, ArmourTakesTheDefenseOffEachHitButAtLeastOneLands) {
  // The loss is the hit minus 30, but at least 1. A hit of 25 would otherwise come to -5 and heal
  // the member, and 31 is the last hit where the minimum and the difference agree.
  const std::pair<int, int> hits[] = {{25, 1}, {30, 1}, {31, 1}, {32, 2}, {130, 100}};
  for (auto [hit, lost] : hits) {
    // HP is refilled before each hit, so that every loss is measured from 1000.
    members[1]->currentHp = 1000;
    members[1]->TakeDamage(hit);
    EXPECT_EQ(1000 - members[1]->currentHp, lost) << hit;
  }
}

TEST_F(TeamMemberTest, TheFormationCarriesTheTeamFromPointZeroOnTheLeader) {
  EXPECT_EQ(Leader(), &members[0]->Owner());
  // The formation hangs on the leader as a child, so moving the leader moves every point with it.
  EXPECT_EQ(battle->formation->Owner().Parent(), &members[0]->Owner());
  members[0]->Owner().SetPosition({5, 5});
  // Followers reach their points during the tick: (5, 5) plus (1, -1) gives (6, 4), and plus (2,
  // -2) gives (7, 3).
  world.Tick();
  EXPECT_EQ(members[1]->Position(), glm::vec2(6, 4));
  EXPECT_EQ(members[2]->Position(), glm::vec2(7, 3));
}

TEST_F(TeamMemberTest, TheNextMemberLeadsWhenTheLeaderFallsAndTheLastFallLosesOnce) {
  // The count of living members is set by hand here, and each death takes one off.
  battle->chrCount = 3;
  members[0]->TakeDamage(5000);
  EXPECT_TRUE(members[0]->isDead);
  EXPECT_EQ(Leader(), &members[1]->Owner());
  // The new leader takes point 0, so the member behind moves up from Point2 to Point1.
  EXPECT_EQ(members[2]->destination->Name(), "Point1");
  EXPECT_FALSE(controller->isGameOver);
  // The first member's mover keeps its switch: the enemy side reads it.
  EXPECT_TRUE(members[0]->playerMove->Enabled());

  members[1]->TakeDamage(5000);
  // If the dead could be hit again, the count would drop to 0 here and the game would end with the
  // third member still alive.
  members[1]->TakeDamage(5000);  // a dead member takes no more
  EXPECT_EQ(battle->chrCount, 1);
  members[2]->TakeDamage(5000);
  EXPECT_EQ(battle->chrCount, 0);
  EXPECT_TRUE(controller->isGameOver);
  // The last leader's mover is switched off at the end, although SetUp gave the controller the
  // first member's.
  EXPECT_FALSE(members[2]->playerMove->Enabled());
}

TEST_F(TeamMemberTest, TheLeaderWalksAtItsSheetsSpeedInEveryDirection) {
  PlayerMove& leader = *members[0]->playerMove;
  PlayerMove& follower = *members[1]->playerMove;
  EXPECT_FLOAT_EQ(glm::length(leader.VelocityFor({1, 0})), 3);
  DPS& sheet = battle->Holder()->SheetAt(0);
  sheet.plus_MoveSpeedPer = 0.2f;
  sheet.plus_MoveSpeed = 1;
  const glm::vec2 directions[] = {{1, 0}, {0, -1}, {0.7f, 0.7f}, {-0.2f, 0.1f}};
  // The flat bonus goes in before the percentage: (3 + 1) x 1.2 = 4.8, where the other order would
  // give 4.6. The inputs differ in length, from about 0.22 to 1, so equal speeds show that only
  // their direction counts.
  for (glm::vec2 direction : directions) EXPECT_FLOAT_EQ(glm::length(leader.VelocityFor(direction)), 4.8f);
  // A zero direction can't be scaled to length 1. It must give standstill, not a division by zero.
  EXPECT_EQ(leader.VelocityFor({0, 0}), glm::vec2(0, 0));
  EXPECT_FLOAT_EQ(glm::length(follower.VelocityFor({1, 0})), 3);  // only the leader reads the sheet
}

TEST_F(TeamMemberTest, HealsStopAtMaximumAndNeverRaiseTheDead) {
  members[1]->currentHp = 900;
  members[1]->Heal(500);
  EXPECT_EQ(members[1]->currentHp, 1000);
  // Only the HP is set to zero and isDead is left alone, so zero HP by itself must be enough to
  // refuse the heal.
  members[2]->currentHp = 0;
  members[2]->Heal(500);
  EXPECT_EQ(members[2]->currentHp, 0);
}

TEST_F(TeamMemberTest, RegenerationHealsItsShareEveryFiveSecondsBelowMaximum) {
  // The share is set on sheet 0, but member 1 is the one that heals. Regeneration thus reads the
  // first sheet for the whole team.
  battle->Holder()->SheetAt(0).plus_HealPointPer = 0.05f;
  members[1]->isHpRegeneration = true;
  members[1]->currentHp = 500;
  members[1]->HP_Regeneration_Second(4.9f);
  EXPECT_EQ(members[1]->currentHp, 500);
  // The time adds up over calls: 4.9 + 0.1 reaches five seconds and heals 5 % of 1000, so 500
  // becomes 550.
  members[1]->HP_Regeneration_Second(0.1f);
  EXPECT_EQ(members[1]->currentHp, 550);
}

TEST_F(TeamMemberTest, AGameOverAfterTheWinOrASecondOneChangesNothing) {
  // The win comes first and settles the result. The game over after it must neither set the flag
  // nor show the end object.
  controller->WinGame();
  controller->GameOver();
  EXPECT_FALSE(controller->isGameOver);
  EXPECT_FALSE(controller->endObject->ActiveSelf());

  // The first controller has already won and would ignore a game over, so the second half needs a
  // new one. It shares the same end object.
  LevelMainGame& fresh = world.Create("Other").Add<LevelMainGame>();
  fresh.endObject = controller->endObject;
  int ended = 0;
  fresh.endObject->Get<EnableEventObject>()->AddListener([&] { ++ended; });
  fresh.GameOver();
  fresh.GameOver();
  // Gives the presentation time to end, and a wrong second ending time to show up in the count.
  for (int frame = 0; frame < 5; ++frame) world.Tick();
  EXPECT_EQ(ended, 1);
}

TEST_F(TeamMemberTest, TheWayBackToTheLobbyRunsAtNormalSpeed) {
  world.RegisterScene(LevelMainGame::kLobbyScene, "03.Main", [](World& w) { w.Create("Lobby"); });
  world.GetTime().scale = 1.5f;
  controller->LoadLobby();
  // The speed is back to normal as soon as the call returns, before the tick that brings in the
  // lobby. A battle running at 1.5 must not pass its speed on.
  EXPECT_EQ(world.GetTime().scale, 1.0f);
  world.Tick();
  EXPECT_NE(world.Find("Lobby"), nullptr);
}

}  // namespace
}  // namespace ember
