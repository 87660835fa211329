/*
 * Checks the rival's steering as a plain function, then plays the opponent mode in the real battle
 * scene. The second test builds a headless App on a virtual clock, puts the mode into the shared
 * BattleRun, loads the battle scene with a map on top and steps the frames by hand. It then
 * compares the weapons of both characters, and their HP before and after a stretch of frames.
 */
#include <gtest/gtest.h>

#include <set>

#include "app/App.h"
#include "app/Headless.h"
#include "battle/BattleRun.h"
#include "battle/Character.h"
#include "battle/CharacterList.h"
#include "battle/GameManager.h"
#include "battle/LevelMainGame.h"
#include "battle/PlayerMove.h"
#include "battle/StageData.h"
#include "content/battle/BattleScene.h"
#include "enemies/Enemy.h"
#include "enemies/opponent/EnemyPlayerMove.h"
#include "enemies/opponent/PvpManager.h"
#include "engine/scene/World.h"
#include "engine/util/Errors.h"
#include "platform/Clock.h"
#include "platform/TempFolder.h"
#include "weapons/WeaponBase.h"
#include "weapons/WeaponManager.h"

namespace ember {
namespace {

constexpr int kInfiniteMap = 17;

// A multiset keeps duplicates, so its size counts weapons and not just names. The caller builds a
// set from it to prove that the five differ.
std::multiset<std::string> WeaponsOf(const Object& member) {
  std::multiset<std::string> names;
  for (const WeaponBase* weapon : member.GetAllInChildren<WeaponBase>(true)) names.insert(weapon->Owner().Name());
  return names;
}

TEST(OpponentSteering, BacksOffCirclesAndClosesInByDistance) {
  const glm::vec2 player{0, 0};
  // A unit vector that no distance band produces by itself, so getting it back proves that Steer
  // returned the direction passed in.
  const glm::vec2 kept{0.6f, 0.8f};
  struct Case {
    float distance;
    glm::vec2 expected;
  };
  // The rival stands below the player, so u points up: L is (1, 0) and R is (-1, 0). A player standing still
  // still gets a side: |P - L| equals |P - R|, and a tie strafes right.
  for (const Case& c : {Case{1, {0, -1}}, Case{2, {0, -1}}, Case{2.5f, kept}, Case{3, {-1, 0}}, Case{5, {-1, 0}},
                        Case{5.5f, kept}, Case{6, {0, 1}}, Case{9, {0, 1}}}) {
    // The bands are: back off up to 2, strafe from 3 to 5, close in from 6. At 2.5 and 5.5,
    // between two bands, the previous direction is kept, so a rival near a limit doesn't flip
    // between two moves.
    const glm::vec2 steer = EnemyPlayerMove::Steer({0, -c.distance}, player, {0, 0}, kept);
    EXPECT_NEAR(steer.x, c.expected.x, 1e-5f) << c.distance;
    EXPECT_NEAR(steer.y, c.expected.y, 1e-5f) << c.distance;
  }
  // Heading left, the player's next point is nearer R = (-1, 0): the rival takes L, cutting across.
  EXPECT_EQ(EnemyPlayerMove::Steer({0, -4}, player, {-1, 0}, kept), glm::vec2(1, 0));
}

/// The opponent mode in the real battle scene, as the lobby's start loads it.
TEST(OpponentMode, BothSidesGetTheSameFiveWeaponsAndHurtEachOther) {
  Errors::Reset();
  platform::VirtualClock clock;
  platform::TempFolder folder;
  AppOptions options = test::Headless(11, folder.Path());
  App app(options, clock);
  app.Frame();
  // Set before the scenes load, so the battle is built with the mode already chosen.
  BattleRun::Current().gameMode = game_mode::kPvp;
  World& world = app.GetWorld();
  world.LoadScene(content::kBattleScene);
  // Added places the map beside the battle scene instead of replacing it.
  world.LoadScene(kInfiniteMap, World::LoadMode::Added);
  for (int frame = 0; frame < 3; ++frame) app.Frame();

  auto* manager = world.FindObjectOfType<PvpManager>();
  // ASSERT ends the test here on null, because the next lines dereference the manager.
  ASSERT_NE(manager, nullptr);
  Character& rival = *manager->enemyChar;
  Character& player = *LevelMainGame::Current()->character;
  EXPECT_TRUE(rival.isEnemyPlayer);
  EXPECT_EQ(rival.characterList->currentHero->Name(), "hero_7");
  ASSERT_TRUE(player.charEnemy) << "the player's leader carries the hitbox the rival's weapons aim at";
  ASSERT_TRUE(rival.charEnemy);
  EXPECT_EQ(player.charEnemy->enemyPlayer.Get(), &player);

  const auto rivalWeapons = WeaponsOf(rival.Owner());
  auto playerWeapons = WeaponsOf(player.Owner());
  EXPECT_EQ(rivalWeapons.size(), 5u);
  EXPECT_EQ(std::set<std::string>(rivalWeapons.begin(), rivalWeapons.end()).size(), 5u) << "five different ones";
  // Only the rival's list is checked for its size. The player must carry each of those five
  // exactly once.
  for (const std::string& weapon : rivalWeapons) EXPECT_EQ(playerWeapons.count(weapon), 1u) << weapon;

  // Taken after the start-up frames and before the long run, so the comparison covers just the 480
  // frames that follow.
  const int rivalHp = rival.currentHp, playerHp = player.currentHp;
  for (int frame = 0; frame < 60 * 8; ++frame) app.Frame();
  EXPECT_LT(rival.currentHp, rivalHp) << "the player's weapons reach the rival";
  EXPECT_LT(player.currentHp, playerHp) << "the rival's weapons reach the player";
  EXPECT_EQ(player.charEnemy->stats.hp, 1) << "the hitbox passes its hits on";
  // With two Character objects in the battle, the centre must still be the player's and not the
  // rival's.
  EXPECT_EQ(GameManager::instance->currentCenterCharacter.Get(), &player.Owner());
  EXPECT_EQ(Errors::Count(), 0);
  // BattleRun is shared by the whole process, so the mode set above would otherwise carry over
  // into tests that run later.
  BattleRun::Current() = BattleRun{};
}

}  // namespace
}  // namespace ember
