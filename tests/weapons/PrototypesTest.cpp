#include <cmath>

#include "FamilyFixture.h"
#include "engine/render/LineRenderer.h"
#include "weapons/basic/VolleyWeapon.h"
#include "weapons/prototypes/BoomerangPrototypes.h"
#include "weapons/prototypes/LightningPrototype.h"
#include "weapons/prototypes/MissilePrototype.h"
#include "weapons/prototypes/SmallPrototypes.h"
#include "weapons/scythe/DeathSickleWeapon.h"

namespace ember::test {
namespace {

/// The trial pieces, placed in a small scene as a designer would: bodies, triggers and templates.
class Prototypes : public FamilyFixture {
protected:
  /// A still thing with a collider at a point, for the trial weapons to find.
  Object& Thing(glm::vec2 at, const char* name = "Thing") {
    Object& thing = world.Create(name);
    thing.SetPosition(at);
    thing.Add<Body>(BodyType::Kinematic);
    thing.Add<CircleCollider>(0.3f).SetTrigger(true);
    return thing;
  }
  template <class T>
  WeaponBase& Shell(const char* name, float cooldown) {
    Object& shell = world.Create(name);
    shell.SetActive(false);
    shell.Add<T>();
    WeaponData& data = kept_.emplace_back();
    data.Name = name;
    data.stats.cooldownTime = cooldown;
    data.stats.numberOfAttacks = 1;
    data.stats.durationTimeAttack = 0.5f;
    data.weaponBasePrefab = shell;
    return *arsenal->AddWeapon(data);
  }

private:
  std::deque<WeaponData> kept_;
};

/// An uncaught boomerang flies out and back, hides three seconds after its throw and is given up three more
/// seconds later, when the thrower throws the next.
TEST_F(Prototypes, AnUncaughtBoomerangHidesAtThreeSecondsAndGoesAtSix) {
  Object& thrower = world.Create("Thrower");
  thrower.SetPosition({0, 50});  // away from the team's leader, who would be its nearest target
  thrower.Add<Body>(BodyType::Kinematic);
  thrower.Add<CircleCollider>(4).SetTrigger(true);
  auto& shoot = thrower.Add<ShootBoomerang>();
  Object& boomerang = thrower.Child("Boomerang");
  boomerang.Add<Body>(BodyType::Kinematic);
  boomerang.Add<CircleCollider>(0.3f).SetTrigger(true);
  boomerang.Add<Boomerang>().shootBoomerang = shoot;
  shoot.boomerangTemplate = boomerang;
  shoot.player = world.Create("Catcher");  // far away: nothing catches
  shoot.player->SetPosition({60, 60});
  Frames(2);
  const auto thrown = [&] {
    std::vector<Object*> out;
    for (Object* root : world.Roots())
      if (root->Name() == "Boomerang(Clone)") out.push_back(root);
    return out;
  };
  Thing({2, 50});
  Frames(3);
  ASSERT_EQ(thrown().size(), 1u);
  Object* first = thrown()[0];
  Seconds(0.5f);
  EXPECT_GT(first->Position().x, 1) << "on its way to the thing";
  Seconds(2.4f);
  EXPECT_TRUE(first->ActiveSelf());
  Seconds(0.2f);
  EXPECT_FALSE(first->ActiveSelf());
  Seconds(2.8f);
  EXPECT_EQ(thrown().size(), 1u);
  Seconds(0.2f);
  ASSERT_EQ(thrown().size(), 1u);
  EXPECT_NE(thrown()[0], first) << "the next throw";
}

/// The bolt leaps link by link to the nearest unstruck thing, 0.07 s apart, five links at most; with
/// nothing within reach it goes at its first leap.
TEST_F(Prototypes, TheTrialBoltLeapsFiveTimesAtMostAndGoesWithNothingInReach) {
  struct Case {
    std::vector<float> xs;  // the things, on a line from the thrower
    int links;
  };
  for (const Case& c : std::vector<Case>{{{1, 2, 3, 4, 5, 6, 7, 8}, 5}, {{1, 2, 3}, 2}, {{1, 40}, 0}}) {
    Object& thrower = world.Create("Thrower");
    thrower.SetPosition({0, 100});
    thrower.Add<Body>(BodyType::Kinematic);
    thrower.Add<CircleCollider>(1.5f).SetTrigger(true);
    auto& shoot = thrower.Add<Shoot_Lightning>();
    shoot.coolTime = 30;
    Object& bolt = thrower.Child("Bolt");
    bolt.Add<LineRenderer>();
    bolt.Add<Lightning>().shoot_Lightning = shoot;
    shoot.lightningTemplate = bolt;
    shoot.player = world.Create("Caster");
    Frames(2);
    std::vector<Object*> things;
    for (float x : c.xs) things.push_back(&Thing({x, 100}));
    Frames(2);
    Object* made = nullptr;
    for (Object* root : world.Roots())
      if (root->Name() == "Bolt(Clone)") made = root;
    ASSERT_NE(made, nullptr);
    Ref<Lightning> live = *made->Get<Lightning>();
    if (c.links > 0) {
      Seconds(0.07f * float(c.links) - 0.035f);
      ASSERT_TRUE(live);
      EXPECT_EQ(live->chainCount, c.links - 1) << "still leaping";
    }
    Seconds(0.15f);
    EXPECT_FALSE(live) << "gone after " << c.links << " links, at " << (live ? live->chainCount : -1);
    for (Object* thing : things) world.Destroy(*thing);
    world.Destroy(thrower);
    Frames(2);
  }
}

TEST(PrototypeShapes, AScreenBoomerangTurnsOnlyWhileItMovesFurtherOutPastAnEdge) {
  const glm::vec2 screen{1080, 1920}, d{0.6f, 0.8f};
  struct Case {
    glm::vec2 at, moved, expected;
  };
  for (const Case& c : std::vector<Case>{{{500, -5}, {0, 0.1f}, {0.6f, -0.8f}},  // above the top, rising
                                         {{500, -5}, {0, -0.1f}, d},             // above the top, already coming back
                                         {{1090, 900}, {0.1f, 0}, {-0.6f, 0.8f}},
                                         {{-3, 1930}, {-0.1f, -0.1f}, -d},  // out of a corner
                                         {{500, 900}, {0.1f, 0.1f}, d}}) {
    EXPECT_EQ(NewBoomerang::Bounced(d, c.at, c.moved, screen), c.expected) << c.at.x << "," << c.at.y;
  }
}

/// A missile particle given a target lands on it, rests there 0.15 s and goes; moved off its landing place
/// before that, it stays, its rest held.
TEST_F(Prototypes, AMissileParticleLandsRestsAndGoesUnlessMovedOff) {
  for (bool moved : {false, true}) {
    Object& particleObject = world.Create("Particle");
    auto& particle = particleObject.Add<MissileParticle>();
    Object& target = world.Create("Target");
    target.SetPosition({1, 0});
    particle.targetTr = target;
    particle.isFireMissile = true;
    particle.speed = 10;
    Seconds(0.15f);
    EXPECT_TRUE(particle.isNear);
    EXPECT_EQ(particleObject.Position(), glm::vec2(1, 0));
    if (moved) particleObject.SetPosition({1.5f, 0});
    Seconds(0.2f);
    EXPECT_EQ(particleObject.ActiveSelf(), moved);
    world.Destroy(particleObject);
    world.Destroy(target);
    Frames(1);
  }
}

/// The unfinished pieces run on their clocks and leave nothing behind: the missile weapon, the whip and the
/// sickle, whose blade shows only when its pass routine is started by hand.
TEST_F(Prototypes, TheUnfinishedWeaponsFireOnTheirClocksAndMakeNothing) {
  auto& missile = static_cast<BasicProjectileWeapon&>(Shell<BasicProjectileWeapon>("Missiles", 0.5f));
  WeaponBase& whip = Shell<WhipWeapon>("Whip", 0.5f);
  auto& sickle = static_cast<DeathSickleWeapon&>(Shell<DeathSickleWeapon>("Sickle", 0.5f));
  Object& blade = sickle.Owner().Child("Blade");
  blade.SetActive(false);
  sickle.swordObject = blade;
  sickle.center = blade;
  Frames(2);
  const size_t objects = world.ObjectCount();
  Seconds(2);
  EXPECT_EQ(missile.firings, 5);  // at once, then every half second
  EXPECT_GT(whip.timer, 0);
  EXPECT_FALSE(blade.ActiveSelf());
  EXPECT_EQ(world.ObjectCount(), objects);
  sickle.weaponStats.range = 2;
  sickle.Start(sickle.AttackProcess());
  EXPECT_TRUE(blade.ActiveSelf());
  EXPECT_EQ(glm::vec2(blade.LocalScale()), glm::vec2(2, 2));
  Seconds(0.6f);
  EXPECT_FALSE(blade.ActiveSelf());
}

/// The card flies left, turned a quarter; the test object lands on the vertical line; the trial aim turns a
/// quarter turn in a third of a second at speed 3 and keeps its point on it.
TEST_F(Prototypes, TheCardTheTestObjectAndTheTrialAim) {
  Object& card = world.Create("Card");
  card.SetActive(false);
  card.Add<Body>(BodyType::Kinematic);
  auto& thrower = world.Create("CardThrower").Add<Test_Card>();
  thrower.cardTemplate = card;
  thrower.speed = 4;
  Object* flying = thrower.ShootCard();
  ASSERT_NE(flying, nullptr);
  EXPECT_NEAR(flying->Get<Body>()->Velocity().x, -4, 1e-4f);
  EXPECT_NEAR(flying->Get<Body>()->Velocity().y, 0, 1e-4f);
  auto& placer = world.Create("Resources").Add<ResourcesManager>();
  placer.instantiate_target = card;
  EXPECT_EQ(placer.Instaiate_target(3)->Position(), glm::vec2(0, 3));

  Object& point = world.Create("Point");
  auto& aim = world.Create("Aim").Add<Test_Vec>();
  aim.point = point;
  Frames(1);
  const glm::vec2 start = aim.vector;
  EXPECT_NEAR(glm::length(start), 1, 1e-4f);
  aim.turnLeftHeld = true;
  Frames(20);
  aim.turnLeftHeld = false;
  EXPECT_NEAR(glm::dot(aim.vector, start), 0, 0.02f);
  EXPECT_GT(start.x * aim.vector.y - start.y * aim.vector.x, 0.98f) << "counter-clockwise";
  Frames(2);
  EXPECT_LT(glm::length(point.Position() - aim.vector), 1e-4f);
}

}  // namespace
}  // namespace ember::test
