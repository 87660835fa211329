// The numbers and the faults of the perk skills and the thrown weapons, in the running battle.
#include <glm/geometric.hpp>

#include <gmock/gmock.h>

#include "SkillBattle.h"
#include "battle/BattleRun.h"
#include "battle/Follow.h"
#include "battle/Formation.h"
#include "battle/LevelMainGame.h"
#include "data/DataContainer.h"
#include "data/ImageContainer.h"
#include "engine/render/SpriteRenderer.h"
#include "platform/TempFolder.h"
#include "weapons/eagles/EagleWeapon.h"
#include "weapons/firewalk/FireWalkWeapon.h"
#include "weapons/mines/MineWeapon.h"
#include "weapons/skills/StrikeSkills.h"
#include "weapons/skills/TeamSkills.h"
#include "weapons/thrown/ThrownWeapons.h"

namespace ember::test {
namespace {

// A half goes to the nearest even number: 5 gives 2.5 and so 2, while 7 gives 3.5 and so 4. A heal
// is a fifth rounded to nearest: 1013 gives 202.6 and so 203, where cutting off the fraction would
// give 202. Two knives 0.5 apart stand 0.25 either side of the middle.
TEST(SkillNumbers, HalvesHealsAndKnifeLinesRoundAsTheRulesSay) {
  const std::pair<int, int> halves[] = {{1, 0}, {5, 2}, {7, 4}, {1000, 500}};
  for (auto [hp, half] : halves) EXPECT_EQ(IntinidateWeapon::HalfOf(hp), half) << hp;
  const std::pair<int, int> heals[] = {{1013, 203}, {1012, 202}, {1003, 201}, {1000, 200}};
  for (auto [hp, heal] : heals) EXPECT_EQ(HealWeapon::HealOf(hp), heal) << hp;
  EXPECT_FLOAT_EQ(ThrowingShurikenWeapon::OffsetOf(0, 2, 0.5f), -0.25f);
  EXPECT_FLOAT_EQ(ThrowingShurikenWeapon::OffsetOf(1, 2, 0.5f), 0.25f);
}

// The near enemy and the boss stand equally close to the carrier, so only the boss flag can
// explain a difference between them. The far one, 30 units up, tells a strike on the whole field
// from one with a limited reach.
TEST_F(SkillBattle, StrikeSkillsSpareBossesAndStrikeEveryOrdinaryEnemyInTheirReach) {
  struct Case {
    const char* name;
    bool fieldWide;
  };
  for (const Case c : {Case{"intimidate", false}, Case{"curse_of_death", false}, Case{"armageddon", true}}) {
    SCOPED_TRACE(c.name);
    const glm::vec2 at = Member(2).Position();
    Enemy& boss = SpawnAt(at + glm::vec2{1, 0}, true);
    Enemy& near = SpawnAt(at + glm::vec2{-1, 0});
    Enemy& far = SpawnAt(at + glm::vec2{0, 30});
    const int bossHp = boss.stats.hp, nearHp = near.stats.hp, farHp = far.stats.hp;
    WeaponBase& skill = Give(2, c.name, 1);
    // With a cool-down of 1 s, the 1.3 s below hold the first use and end before a second is due
    // at 2 s.
    skill.weaponStats.cooldownTime = 1;
    Seconds(1.3f);
    EXPECT_EQ(boss.stats.hp, bossHp);
    EXPECT_LT(near.stats.hp, nearHp);
    EXPECT_EQ(far.stats.hp < farHp, c.fieldWide);
    // The skill goes together with its targets, otherwise it would go on striking the enemies of
    // the next row and blur whose hit is measured.
    app->GetWorld().Destroy(skill.Owner());
    ClearField();
    boss.Disappear();
    Frames(2);
  }
}

// The boost sits on the second member while the walk speed is read from the first, so it has to
// reach the whole team. The highest values seen are kept because an overlap could show for a few
// frames only.
TEST_F(SkillBattle, ABoostStillRunningIsTakenBackBeforeTheNextAndWhenItsCarrierFalls) {
  DPS& sheet = GameManager::instance->Holder()->SheetAt(0);
  PlayerMove& walk = *Member(1).Get<PlayerMove>();
  // Both rows share these starting values, which holds only because each boost is fully taken back
  // before the next row begins.
  const int attack = sheet.allAttackPower;
  const float speed = walk.speed;
  for (const char* name : {"enrage", "sonic"}) {
    SCOPED_TRACE(name);
    WeaponBase& boost = Give(2, name, 1);
    boost.weaponStats.cooldownTime = 1;
    boost.weaponStats.durationTimeAttack = 2.5f;  // each boost is still on when the next is due
    int highestAttack = attack;
    float highestSpeed = speed;
    for (int frame = 0; frame < 5 * 60; ++frame) {
      app->Frame();
      highestAttack = std::max(highestAttack, sheet.allAttackPower);
      highestSpeed = std::max(highestSpeed, walk.speed);
    }
    // The boost must still be on here, otherwise the return to the old values below would prove
    // nothing about removing its carrier object.
    EXPECT_TRUE(static_cast<BoostSkill&>(boost).Active());
    // A second boost laid over a running one would multiply again, to 25 times the attack or 9
    // times the speed. Each skill must also leave the other's number alone.
    EXPECT_EQ(highestAttack, std::string(name) == "enrage" ? attack * 5 : attack);
    EXPECT_FLOAT_EQ(highestSpeed, std::string(name) == "sonic" ? speed * 3 : speed);
    app->GetWorld().Destroy(boost.Owner());  // switched off at the end of the frame, as with a fallen carrier
    Frames(1);
    EXPECT_EQ(sheet.allAttackPower, attack);
    EXPECT_FLOAT_EQ(walk.speed, speed);
  }
}

TEST_F(SkillBattle, TheFrostWardFreezesWhatTouchesItsCarrierAndThawsItWhenTheCarrierFalls) {
  auto& ward = static_cast<IceBarrierWeapon&>(Give(1, "ice_barrier", 1));
  ward.weaponStats.cooldownTime = 0.5f;
  // The ward outlasts the whole test, so the thaw at the end can come only from the carrier's fall
  // and not from the ward running out.
  ward.weaponStats.durationTimeAttack = 30;
  Seconds(0.7f);
  ASSERT_TRUE(ward.isOn);
  Character& leader = *Member(1).Get<Character>();
  const int hp = leader.currentHp;
  Enemy& walker = SpawnAt(Leader().Position() + glm::vec2{1.2f, 0}, false, 1.5f);
  Enemy& boss = SpawnAt(Leader().Position() + glm::vec2{-1.2f, 0}, true, 1.5f);
  Seconds(2);
  EXPECT_EQ(leader.currentHp, hp) << "no touch hurts";
  EXPECT_FALSE(walker.isCanMove);
  EXPECT_EQ(walker.enemySpriteRenderer->tint, (platform::Color{0, 0, 1, 1}));
  EXPECT_TRUE(boss.isCanMove) << "a boss is not frozen";
  Fell(1);
  Frames(1);
  EXPECT_TRUE(walker.isCanMove) << "thawed at once";
  EXPECT_EQ(walker.enemySpriteRenderer->tint, platform::Color::White());
}

// The giant is carried by the second member and measured on the third, which shows that the growth
// covers the team.
TEST_F(SkillBattle, TitanFormGrowsTheTeamEvenWithoutTheFormationsFollower) {
  Formation& formation = *LevelMainGame::Current()->formation;
  for (Follow* follow : formation.Owner().GetAllInChildren<Follow>(true)) app->GetWorld().Destroy(*follow);
  Frames(1);
  Character& member = *Member(3).Get<Character>();
  // Health and scale are read before the weapon is given, since both expectations are multiples of
  // the ungrown values.
  const int hp = member.maxHp;
  const glm::vec3 scale = member.chrSprite->Owner().LocalScale();
  WeaponBase& giant = Give(2, "giant", 8);
  Frames(2);
  // The product is cut down to a whole number, not rounded, and current health must rise along
  // with the maximum.
  EXPECT_EQ(member.maxHp, int(giant.GetLifeBuff() * float(hp)));
  EXPECT_EQ(member.currentHp, member.maxHp);
  EXPECT_FLOAT_EQ(member.chrSprite->Owner().LocalScale().x, scale.x * 2);
}

// The system is read again after its carrier has fallen, so it and its patches must outlive that
// member.
TEST_F(SkillBattle, FireWalkPatchesGoOutOnTimeAfterTheirCarrierFalls) {
  WeaponBase& walk = Give(2, "fire_walk", 1);
  auto& system = *walk.Owner().GetInChildren<FireWalkSystem>();
  Seconds(walk.weaponStats.cooldownTime + 1);
  const auto burning = [&] {
    int lit = 0;
    // An entry may be empty once its object is destroyed, so it is tested before use; patches that
    // are switched off stay in the list and do not count.
    for (const Ref<Object>& patch : system.attacks) lit += patch && patch->ActiveSelf();
    return lit;
  };
  ASSERT_GT(burning(), 0);
  Fell(2);
  // Even a patch laid just before the fall has burnt out after one full duration, so a lit one
  // would mean a stuck timer or a patch laid since.
  Seconds(walk.weaponStats.durationTimeAttack + 0.3f);
  EXPECT_EQ(burning(), 0);
}

TEST_F(SkillBattle, ThrownHitsCarryTheCarriersAttackNotTheMinimumOfOne) {
  for (const char* name : {"throwing_ball", "throwing_shuriken"}) {
    SCOPED_TRACE(name);
    Enemy& target = SpawnAt(Leader().Position() + glm::vec2{-2.5f, 0});
    const int hp = target.stats.hp;
    WeaponBase& thrower = Give(1, name, 1);
    Seconds(0.6f);
    // Half the attack power is the bar: with an attack of 30 a hit must take at least 15, which a
    // hit worth the minimum of 1 cannot pass off as.
    EXPECT_GE(hp - target.stats.hp, GameManager::instance->Holder()->SheetAt(0).allAttackPower / 2);
    app->GetWorld().Destroy(thrower.Owner());
    target.Disappear();
    Seconds(1);
  }
}

TEST_F(SkillBattle, SwitchedOffInTheStillHourTimeRunsAgainAtOnce) {
  WeaponBase& hour = Give(2, "time_stop", 1);
  hour.weaponStats.cooldownTime = 0.5f;
  Seconds(1);
  ASSERT_TRUE(GameManager::instance->isTimeStop);
  // No frame runs between this call and the check, so time has to be released by the switching off
  // itself and not by a later update.
  hour.Owner().SetActive(false);
  EXPECT_FALSE(GameManager::instance->isTimeStop);
}

TEST_F(SkillBattle, MinesLieArmedUntilSteppedOnAndEaglesFlyWithAFifthOfTheCarriersHp) {
  WeaponBase& mines = Give(2, "mines", 1);
  WeaponBase& eagles = Give(2, "eagles", 1);
  Frames(1);
  // One mine is laid per cool-down, and the extra 0.2 s lets the third one land before the count.
  Seconds(3 * mines.GetCooldownTime() + 0.2f);  // no enemy comes: three mines lie armed
  int armed = 0;
  for (const Ref<Object>& mine : mines.Owner().GetInChildren<MineSystem>()->attacks)
    armed += mine && mine->ActiveSelf() && !mine->Get<Mine>()->isEnd;
  EXPECT_EQ(armed, 3);
  int flying = 0;
  for (const Ref<Object>& eagle : eagles.Owner().GetInChildren<EagleSystem>()->attacks) {
    if (!eagle || !eagle->ActiveSelf()) continue;
    ++flying;
    // This is whole-number division, which drops the remainder: 1003 health gives an eagle 200,
    // whereas a heal of the same member rounds to 201.
    EXPECT_EQ(eagle->Get<Character>()->maxHp, Member(2).Get<Character>()->maxHp / 5);
  }
  EXPECT_EQ(flying, eagles.weaponStats.numberOfAttacks);
}

}  // namespace
}  // namespace ember::test

namespace ember::test {
namespace {

/// The lobby's hero rows and team, handed over to a battle of their own: each member fights with its hero's
/// starting weapon and the last perk skill its level has unlocked, at that skill's level.
TEST(HeroPerksInBattle, TheLobbysTeamBringsItsStartingWeaponsAndLevelPerksIntoTheBattle) {
  // The error count is shared by the whole process, so it starts from zero here for the check at
  // the end to speak for this test alone.
  Errors::Reset();
  DataContainer data;
  std::vector<api::CommonList> rows;
  // The last field lists code_level pairs joined by @, one for each hero level from 1 up. Ash at
  // level 4 therefore reaches the fourth pair, 2012_3, and 2012_4 stays locked.
  for (const char* row : {"Ash|1|125|33|620|3000|4|0.05|10|1|2102_1@2012_1@2012_2@2012_3@2012_4",
                          "Bram|2|130|36|640|3000|6|0.05|10|1|2101_1@2009_1"})
    rows.push_back({row});
  data.SetCharacterInfo(rows, ImageContainer{});
  const std::string names[] = {"hero_0", "hero_1", ""}, levels[] = {"4", "1", "1"};
  data.SetAttackTeam(names, levels);
  // The run is global state that the battle starts from, so it has to be in place before the
  // battle is loaded.
  BattleRun::Current() = BattleRun::FromLobby(data, 0, true, 0);
  ASSERT_EQ(BattleRun::Current().teamPerks.size(), 2u);
  platform::VirtualClock clock;
  platform::TempFolder folder;
  AppOptions options;
  options.headless = true;
  options.dataDir = folder.Path();
  options.server = "http://127.0.0.1:1/api/";
  App app(options, clock);
  content::LoadBattle(app.GetWorld(), 1);
  for (int frame = 0; frame < 10; ++frame) app.Frame();
  const auto carried = [&](int slot) {
    std::vector<std::pair<int, float>> made;  // code and cool-down of each weapon the member holds
    Object* member = app.GetWorld().Find("Player")->Find("PlayerCharacter_" + std::to_string(slot));
    for (const Ref<WeaponBase>& weapon : member->Get<WeaponManager>()->weapons)
      if (weapon) made.emplace_back(weapon->weaponData->serverCode, weapon->weaponStats.cooldownTime);
    return made;
  };
  const auto* catalogue = app.GetWorld().FindObjectOfType<content::WeaponCatalogue>();
  // The upgrades count from 0, so index 2 holds level 3. Its cool-down serves as the mark by which
  // the carried skill's level is recognised.
  const float furyAtThree = catalogue->FindCode(2012)->upgrades[2]->weaponUpgradeStats.cooldownTime;
  // Ash at level 4 has the perks of levels 2 to 4: the fury's level 3 is the last.
  EXPECT_THAT(carried(1),
              testing::UnorderedElementsAre(testing::Pair(2102, testing::_), testing::Pair(2012, furyAtThree)));
  // Bram at level 1 has not reached his skill yet.
  EXPECT_THAT(carried(2), testing::ElementsAre(testing::Pair(2101, testing::_)));
  // The global run is put back to its default, so that later tests in the same process do not
  // inherit this team.
  BattleRun::Current() = BattleRun{};
  EXPECT_EQ(Errors::Count(), 0);
  std::filesystem::remove_all(*options.dataDir);
}

}  // namespace
}  // namespace ember::test
