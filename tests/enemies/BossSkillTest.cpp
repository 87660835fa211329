#include <gtest/gtest.h>

#include <glm/trigonometric.hpp>
#include <numeric>

#include "content/stages/BossSkills.h"
#include "enemies/BossFixture.h"
#include "enemies/skills/BossAttackAni.h"
#include "enemies/skills/BossSkill4.h"
#include "enemies/skills/Bullet.h"
#include "enemies/skills/EnemyShooting.h"
#include "enemies/skills/Laser.h"
#include "enemies/skills/SectorRange.h"
#include "engine/physics/PolygonCollider.h"

namespace ember::test {
namespace {

struct SkillCase {
  std::vector<std::string> skills;
  glm::vec2 at;  // where the boss stands from the member
  int hitsEach;  // what one hit of the skill deals of an attack of 40
};

// Each skill, against a member standing still in its reach: it hurts, only with what the skill carries, and
// never before the boss has wound up (0.6 s after its first start at 3 s, or on entering range).
TEST_F(BossSkillTest, EverySkillWindsUpAndThenHurts) {
  const std::vector<SkillCase> cases{
      {{"stoneFan"}, {5, 0}, 40},
      {{"quake"}, {1.5f, 0}, 40},
      {{"fireRing"}, {3, 0}, 40},
      {{"meteorShower"}, {6, 0}, 40},
      {{"shooter"}, {5, 0}, 40},
      {{"swing"}, {1.5f, 0}, 40},
      {{"wideSwing"}, {0, 1.5f}, 40},
      {{"mothBurst"}, {5, 0}, 40},
      {{"bats"}, {4, 0}, 20},
      // Beside a skill that takes the boss's harm onto itself, the others still carry it.
      {{"beam", "stoneFan"}, {5, 0}, 40},
      {{"fireRing", "stoneFan"}, {3, 0}, 40},
  };
  for (const SkillCase& skillCase : cases) {
    SCOPED_TRACE(skillCase.skills.front());
    const EnemyData kind = BossKind(skillCase.skills);
    Enemy& boss = SpawnBoss(kind, skillCase.at);
    Ref<Object> bossObject = boss.Owner();
    boss.currentSpeed = 0;
    Seconds(0.55f);
    EXPECT_TRUE(member->hits.empty()) << "struck before any wind-up";
    Seconds(9);
    ASSERT_FALSE(member->hits.empty());
    for (int hit : member->hits) EXPECT_EQ(hit, skillCase.hitsEach);
    EXPECT_NE(boss.Owner().GetInChildren<BossAttackAni>(true), nullptr);
    // Once the boss is gone, whatever was already in the air lands within a few seconds and then nothing
    // hurts any more.
    boss.Die();
    Seconds(5);
    member->hits.clear();
    Seconds(5);
    EXPECT_TRUE(member->hits.empty());
    EXPECT_FALSE(bossObject);
  }
}

// A stone fan's three stones leave together, 15 degrees apart about the line to the member.
TEST_F(BossSkillTest, StonesLeaveFifteenDegreesApart) {
  const EnemyData kind = BossKind({"stoneFan"});
  Enemy& boss = SpawnBoss(kind, {6, 0});
  boss.currentSpeed = 0;
  std::vector<float> headings;
  for (int frame = 0; frame < 120 && headings.empty(); ++frame) {
    world.Tick();
    for (Bullet* stone : world.FindObjectsOfType<Bullet>(false)) {
      const glm::vec2 v = stone->rb->Velocity();
      // Measured from the line back to the member, which is 180 degrees from +x.
      if (glm::length(v) > 0) headings.push_back(std::remainder(glm::degrees(std::atan2(v.y, v.x)) - 180, 360.0f));
    }
  }
  ASSERT_EQ(headings.size(), 3u);
  std::sort(headings.begin(), headings.end());
  EXPECT_NEAR(headings[0], -15, 0.5f);
  EXPECT_NEAR(headings[1], 0, 0.5f);
  EXPECT_NEAR(headings[2], 15, 0.5f);
}

// A shooter's bullet carries the enemy's attack: seven tenths for a normal enemy, halves to even, all of it
// for a boss; and the shooter never hurts by touch.
TEST_F(BossSkillTest, ShotsCarryTheShootersAttack) {
  struct Case {
    int attack;
    bool boss;
    int bullet;
  };
  for (const Case& c : std::vector<Case>{{100, false, 70}, {15, false, 10}, {25, false, 18}, {40, true, 40}}) {
    SCOPED_TRACE(c.attack);
    Object& templates = world.Create("ShooterTemplates");
    templates.SetActive(false);
    EnemyData kind = Kind(templates, "Spitter", 1);
    content::AddBossSkills(*kind.animatedTemplate, {"enemy_sporeling", 1, "fx_enemy_bullet", c.boss}, {"shooter"});
    Enemy* shooter = manager->SpawnEnemy(kind, c.boss, Stats(1000, 0, c.attack));
    ASSERT_NE(shooter, nullptr);
    shooter->Owner().SetPosition({4, 0});
    Seconds(2.5f);
    ASSERT_FALSE(member->hits.empty());
    EXPECT_EQ(member->hits.front(), c.bullet);
    EXPECT_EQ(shooter->stats.damage, 0);
    EXPECT_TRUE(shooter->isShooting);
    shooter->Disappear();
    Seconds(4);
    member->hits.clear();
  }
}

// A fallen shooter's bullet, out in the shared pool, is gone 3 s after the fall, on either death.
TEST_F(BossSkillTest, AFallenShootersBulletGoesThreeSecondsLater) {
  for (bool byZone : {false, true}) {
    SCOPED_TRACE(byZone);
    Object& templates = world.Create("ShooterTemplates");
    templates.SetActive(false);
    EnemyData kind = Kind(templates, "Spitter", 1);
    content::AddBossSkills(*kind.animatedTemplate, {"enemy_sporeling", 1, "fx_enemy_bullet", false}, {"shooter"});
    Enemy* shooter = manager->SpawnEnemy(kind, false, Stats(10, 0, 20));
    ASSERT_NE(shooter, nullptr);
    shooter->Owner().SetPosition({20, 0});
    Frames(2);
    Ref<Object> bullet = shooter->Owner().GetInChildren<EnemyShooting>(true)->bulletTemplate;
    ASSERT_TRUE(bullet);
    if (byZone)
      shooter->TakeDamage(100, SpecialWeapon::None, platform::Color::White());
    else
      shooter->TakeDamage(100);
    Seconds(2.9f);
    EXPECT_TRUE(bullet);
    Seconds(0.2f);
    EXPECT_FALSE(bullet);
  }
}

// Only the latest wind-up strikes: a second request before the strike takes the place of the first.
TEST_F(BossSkillTest, TheLatestWindUpCancelsTheEarlier) {
  const EnemyData kind = BossKind({"thirdHp", "fireRing"});
  Enemy& boss = SpawnBoss(kind, {30, 0});
  boss.currentSpeed = 0;
  world.Tick();
  auto* windUp = boss.Owner().GetInChildren<BossAttackAni>(true);
  ASSERT_NE(windUp, nullptr);
  std::vector<int> struck;
  windUp->StartAni([&struck] { struck.push_back(1); });
  Seconds(0.3f);
  windUp->StartAni([&struck] { struck.push_back(2); });
  Seconds(1);
  EXPECT_EQ(struck, std::vector<int>{2});
}

TEST_F(BossSkillTest, AThirdHpBossRoundsItsHp) {
  const EnemyData kind = BossKind({"thirdHp"});
  Enemy& boss = SpawnBoss(kind, {30, 0}, 10, 10);
  world.Tick();
  EXPECT_EQ(boss.stats.hp, 3);
  EXPECT_EQ(boss.maxHp, 3);
}

// A normal bullet hangs still while time is stopped and flies on after; a boss's keeps flying.
TEST_F(BossSkillTest, TimeStopHoldsOnlyNormalBullets) {
  for (bool bossBullet : {false, true}) {
    Object& shot = world.Create("Shot");
    shot.SetPosition({0, 20});
    auto& body = shot.Add<Body>(BodyType::Kinematic);
    auto& bullet = shot.Add<Bullet>();
    bullet.isBossBullet = bossBullet;
    world.Tick();
    bullet.SetVelocity({2, 0});
    Frames(3);
    battle->isTimeStop = true;
    Frames(2);
    const glm::vec2 held = shot.Position();
    Frames(30);
    EXPECT_EQ(shot.Position() == held, !bossBullet);
    battle->isTimeStop = false;
    Frames(3);
    EXPECT_NEAR(body.Velocity().x, 2, 1e-4f);
    world.Destroy(shot);
  }
}

// A member in a beam for 2.5 s takes three hits, at 0, 1 and 2 s.
TEST_F(BossSkillTest, ABeamBurnsOnceASecond) {
  Object& beam = world.Create("Beam");
  beam.SetPosition({0, 10});
  beam.Add<Body>(BodyType::Kinematic);
  beam.Add<CircleCollider>(1.0f).SetTrigger(true);
  beam.Add<Laser>().damage = 7;
  world.Tick();
  member->Owner().SetPosition({0, 10});
  Seconds(2.5f);
  member->Owner().SetPosition({0, 0});
  Seconds(2);
  EXPECT_EQ(member->hits, (std::vector<int>{7, 7, 7}));
}

}  // namespace
}  // namespace ember::test

namespace ember::test {
namespace {

struct FallCase {
  const char* path;
  bool byZone;
};

// A boss with a second life falls, lies still where it fell for 3 s with its beam dark, stands up at its
// starting HP, and falls for good to the next killing blow; on either path.
TEST_F(BossSkillTest, ARevivingBossLiesStillThenStandsOnce) {
  for (const FallCase& fall : {FallCase{"plain", false}, FallCase{"zone", true}}) {
    SCOPED_TRACE(fall.path);
    const EnemyData kind = BossKind({"beam", "revive"});
    Enemy& boss = SpawnBoss(kind, {6, 0}, 40, 500);
    Ref<Object> bossObject = boss.Owner();
    Seconds(1);
    auto blow = [&] {
      if (fall.byZone)
        boss.TakeDamage(100000, SpecialWeapon::None, platform::Color::White());
      else
        boss.TakeDamage(100000);
    };
    boss.rgdbd2d->SetVelocity({3, 0});
    blow();
    ASSERT_TRUE(bossObject);
    EXPECT_EQ(boss.stats.hp, 1);
    const glm::vec2 fellAt = boss.Position();
    Seconds(2.5f);
    EXPECT_NEAR(glm::length(boss.Position() - fellAt), 0, 0.01f) << "it slid on while it lay fallen";
    EXPECT_FALSE(boss.visual->ActiveSelf());
    blow();
    EXPECT_EQ(boss.stats.hp, 1) << "a fallen boss took a hit";
    Seconds(0.6f);
    EXPECT_EQ(boss.stats.hp, 500);
    EXPECT_TRUE(boss.visual->ActiveSelf());
    Frames(1);
    for (Laser* beam : boss.Owner().GetAllInChildren<Laser>(true)) EXPECT_FALSE(beam->Owner().ActiveInHierarchy());
    Object* mark = boss.Owner().Find("BeamWarning");
    ASSERT_NE(mark, nullptr);
    EXPECT_FALSE(mark->ActiveSelf());
    blow();
    Frames(1);
    EXPECT_FALSE(bossObject);
  }
}

// The intro boss stands while a member is in range and fires five shots 15 degrees apart every 0.3 s, with
// no wind-up; its shots fly on through a time stop.
TEST_F(BossSkillTest, TheIntroBossFansFiveShotsEveryThirdOfASecond) {
  const EnemyData kind = BossKind({"introFan"});
  Enemy& boss = SpawnBoss(kind, {5, 0});
  Frames(2);
  EXPECT_FALSE(boss.isCanMove);
  Seconds(0.95f);
  std::vector<Bullet*> shots = world.FindObjectsOfType<Bullet>(false);
  EXPECT_EQ(shots.size() + member->hits.size(), 20u);
  battle->isTimeStop = true;
  Frames(10);
  for (Bullet* shot : world.FindObjectsOfType<Bullet>(false)) EXPECT_GT(glm::length(shot->rb->Velocity()), 4.9f);
  battle->isTimeStop = false;
  member->Owner().SetPosition({0, 40});
  Seconds(0.5f);
  EXPECT_TRUE(boss.isCanMove);
}

struct FanCase {
  float angle;
  float stored;       // the angle kept after clamping
  float edgeDegrees;  // the first collider point, from +y towards +x
  float masksY;       // the edge marks' parent's y scale
};

// A fan trigger spans its angle about +y, clamps it to a full turn, and flips its edge marks past a half.
TEST_F(BossSkillTest, AFanTriggerSpansItsAngle) {
  for (const FanCase& c : std::vector<FanCase>{{90, 90, -45, 1}, {270, 270, -135, -1}, {400, 360, -180, -1}}) {
    SCOPED_TRACE(c.angle);
    Object& fanObject = world.Create("Fan");
    auto& collider = fanObject.Add<PolygonCollider>();
    auto& fan = fanObject.Add<SectorRange>();
    fan.angle = c.angle;
    fan.radius = 2;
    fan.polygonCollider = collider;
    fan.masks = fanObject.Child("Masks");
    fan.mask1 = fan.masks->Child("Left");
    world.Tick();
    EXPECT_FLOAT_EQ(fan.angle, c.stored);
    ASSERT_EQ(collider.Points().size(), 34u);
    const glm::vec2 edge = collider.Points().front();
    EXPECT_NEAR(std::remainder(glm::degrees(std::atan2(edge.x, edge.y)) - c.edgeDegrees, 360.0f), 0, 0.01f);
    EXPECT_NEAR(glm::length(edge), 2, 1e-4f);
    EXPECT_EQ(collider.Points().back(), glm::vec2(0, 0));
    EXPECT_FLOAT_EQ(fan.mask1->LocalRotation(), c.stored / 2);
    EXPECT_FLOAT_EQ(fan.masks->LocalScale().y, c.masksY);
    world.Destroy(fanObject);
  }
}

}  // namespace
}  // namespace ember::test
