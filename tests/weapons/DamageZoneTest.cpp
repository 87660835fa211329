/*
 * Puts single damage objects (zones, damage-over-time patches, volleys, charges, meteor runs and
 * blobs) into a world built by hand and checks what they do to enemies over a known time. Most
 * tests borrow one weapon from the leader as the source of the attack and set the component's
 * fields directly. Results are read from the recorded damage numbers and their colours, from lost
 * health, from pool and target lists, and from whether the object is still shown. Timing matters
 * throughout: some tests count physics steps, others frames or seconds.
 */
#include "FamilyFixture.h"
#include "weapons/volleys/MeteorFire.h"
#include "weapons/volleys/ProjectileHolder.h"
#include "weapons/volleys/StrikeSpawners.h"
#include "weapons/zones/AnimationEvent.h"
#include "weapons/zones/EnemyTakeDotDamage.h"
#include "weapons/zones/TriggerRange.h"

namespace ember::test {
namespace {

class ZoneTest : public FamilyFixture {
protected:
  WeaponBase* weapon = nullptr;
  void SetUp() override {
    FamilyFixture::SetUp();
    weapon = &Give("basic_shot");
    Frames(1);
    // Far off, so that enemies walk slowly past the zones: a body at rest sleeps and meets no new zone.
    member->Owner().SetPosition({0, -50});
  }
  // The component is added to an object that is already active, so callers fill its fields
  // afterwards and before the next tick. A flag that matters at activation needs the object hidden
  // and shown again.
  template <class T>
  T& Zone(glm::vec2 at, float radius = 1) {
    Object& object = world.Create("Zone");
    object.SetPosition(at);
    object.Add<CircleCollider>(radius).SetTrigger(true);
    return object.Add<T>();
  }
  // Counts physics steps, not frames, by ticking until the world's step counter reaches its
  // target, so expected hits do not depend on how many steps one tick makes.
  void Steps(int count) {
    const uint64_t until = world.GetTime().step + uint64_t(count);
    while (world.GetTime().step < until) world.Tick();
  }
};

TEST_F(ZoneTest, AZoneHitsEveryStepUnlessItHidesOrItsKindIsGated) {
  struct Case {
    SpecialWeapon kind;
    bool hideAfterHit;
    size_t hits;
  };
  // Ten steps of contact give ten hits when nothing limits them. Hiding after the hit cuts the
  // same laser to one, and the meteor kind gets one although its zone stays shown.
  const Case cases[] = {{SpecialWeapon::Laser, false, 10},
                        {SpecialWeapon::Laser, true, 1},
                        {SpecialWeapon::Meteor, false, 1},
                        {SpecialWeapon::None, false, 10}};
  float x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.kind));
    Enemy& enemy = Spawn(100000);
    // Enemies of earlier cases stay in the world, so each case moves ten units on, well clear of a
    // zone of radius 1.
    enemy.Owner().SetPosition({x += 10, 0});
    enemy.currentSpeed = 0.2f;
    Seconds(1.2f);  // the enemy's gates open once its first second is over
    stand->numberColors.clear();
    auto& zone = Zone<TriggerRange>(enemy.Position());
    zone.weapon = weapon;
    zone.specialWeapon = c.kind;
    zone.isTriggerDisable = c.hideAfterHit;
    Steps(10);
    EXPECT_EQ(stand->numberColors.size(), c.hits);
    if (!stand->numberColors.empty()) {
      EXPECT_EQ(stand->numberColors[0], ColorOf(c.kind));
    }
    // A zone left shown would go on adding numbers during the next case's count.
    zone.Owner().SetActive(false);
  }
}

TEST_F(ZoneTest, AOneSpawnZoneMakesOneFollowUpAndAutoHideWaitsHalfASecond) {
  Enemy& enemy = StillEnemy({5, 0});
  Object& followUp = world.Create("FollowUp");
  followUp.SetActive(false);
  auto& zone = Zone<TriggerRange>(enemy.Position());
  zone.weapon = weapon;
  zone.isOneSpawn = true;
  zone.spawnTriggerRange = followUp;
  zone.isAutoDisable = true;
  zone.Owner().SetActive(false);  // shown again with its flags set
  zone.Owner().SetActive(true);
  Steps(3);
  int copies = 0;
  for (Object* root : world.Roots()) copies += root->Name() == "FollowUp(Clone)";
  EXPECT_EQ(copies, 1);
  // Together with the three steps this stays short of half a second; the further 0.15 s below
  // passes it.
  Seconds(0.35f);
  EXPECT_TRUE(zone.Owner().ActiveSelf());
  Seconds(0.15f);
  EXPECT_FALSE(zone.Owner().ActiveSelf());
}

TEST_F(ZoneTest, DamageOverTimeTicksOnEntryAndEverySecondInItsColour) {
  Enemy& enemy = StillEnemy({5, 0});
  auto& patch = Zone<EnemyTakeDotDamage>(enemy.Position());
  patch.weapon = weapon;
  patch.damageColorType = EnemyTakeDotDamage::DamageColorType::green;
  Seconds(2.5f);
  // Hits at entry, after one second and after two make three within 2.5 s. Staying would add more
  // in the next two seconds, so the unchanged count below shows that leaving stops the ticks.
  ASSERT_EQ(stand->numberColors.size(), 3u);
  EXPECT_EQ(stand->numberColors[0], (platform::Color{0.22f, 0.41f, 0.3f, 1}));
  enemy.Owner().SetPosition({20, 0});
  Seconds(2);
  EXPECT_EQ(stand->numberColors.size(), 3u);
}

TEST_F(ZoneTest, AVolleyFliesItsDurationAtItsSpeedThenHides) {
  weapon->weaponStats.durationTimeAttack = 1;
  weapon->weaponStats.projectileSpeed = 10;
  Object& volley = world.Create("Volley");
  auto& flight = volley.Add<ProjectileHolder>();
  flight.weaponBase = weapon;
  Seconds(1);
  EXPECT_TRUE(volley.ActiveSelf());
  Frames(2);
  EXPECT_FALSE(volley.ActiveSelf());
  // One second at speed 10 covers ten units; the tolerance allows for about two frames of flight,
  // a sixth of a unit each.
  EXPECT_NEAR(volley.Position().x, -10, 0.4f);  // no aim: along -x
}

TEST_F(ZoneTest, AChargeStrikesTheFirstSixAndAReusedStrikeForgetsItsOldTargets) {
  Object& effectTemplate = world.Create("Strike");
  effectTemplate.SetActive(false);
  auto& strike = effectTemplate.Add<StrikeSpawn>();
  strike.weaponBase = weapon;
  Object& chargeObject = world.Create("Charge");
  chargeObject.SetActive(false);
  chargeObject.Add<CircleCollider>(6).SetTrigger(true);
  auto& charge = chargeObject.Add<TriggerSpawnWeaponBase>();
  charge.weaponBase = weapon;
  charge.attackWeaponSpawnBase = strike;
  charge.effectObjectCount = 2;
  chargeObject.SetActive(true);
  weapon->firePlayer = member->Owner();
  member->Owner().SetPosition({0, 0});
  // Eight enemies stand on a grid one unit apart, all inside the charge's radius of 6, so only the
  // limit of six can leave two out.
  for (int i = 0; i < 8; ++i) StillEnemy({float(i % 3) - 1, float(i / 3) - 1});
  Steps(3);
  AttackWeaponSpawnBase& first = *charge.currentParticle;
  EXPECT_EQ(first.targetTrList.size(), 6u);
  EXPECT_EQ(charge.attackTargetList.size(), 6u);
  chargeObject.SetActive(false);
  // With two effects in the pool, the third showing comes round to the first. No step runs in
  // between, so its list must be emptied by the reuse itself.
  chargeObject.SetActive(true);  // the second effect
  chargeObject.SetActive(false);
  chargeObject.SetActive(true);  // the first again, for a charge of its own
  EXPECT_EQ(charge.currentParticle.Get(), &first);
  EXPECT_TRUE(first.targetTrList.empty());
}

TEST_F(ZoneTest, AMeteorRunAskedForMoreThanWereMadeGrowsItsPool) {
  Object& impact = world.Create("Impact");
  impact.SetActive(false);
  impact.Add<CircleCollider>(0.5f).SetTrigger(true);
  auto& damage = impact.Add<MeteorWeaponDamage>();
  Object& driver = world.Create("Shower");
  auto& shower = driver.Add<MeteorFire>();
  shower.weapon = weapon;
  shower.meteorPrefab = damage;
  shower.meteorCount = 3;
  Frames(2);
  ASSERT_EQ(shower.meteorList.size(), 3u);
  // The pool already holds three, so this second run has to add four.
  shower.meteorCount = 7;
  shower.AttackStart();
  Seconds(3.5f);
  EXPECT_EQ(shower.meteorList.size(), 7u);
  EXPECT_FALSE(driver.ActiveSelf());
}

}  // namespace
}  // namespace ember::test

namespace ember::test {
namespace {

using BlobTest = FamilyFixture;

TEST_F(BlobTest, ABlobHurtsOneThingOnceOrFadesAfterItsTime) {
  Enemy& first = StillEnemy({5, 0});
  Enemy& second = StillEnemy({5.2f, 0});
  Object& blob = world.Create("Blob");
  blob.SetPosition({5.1f, 0});
  blob.Add<EnemyTakeDamage>().damage = 40;
  Ref<Object> held = blob;
  Frames(7);
  // Both enemies are 0.1 from the blob, so a sum of exactly 40 means one of them was hit, once.
  EXPECT_EQ(Lost(first) + Lost(second), 40);
  EXPECT_FALSE(held);
  Object& lonely = world.Create("Lonely");
  lonely.SetPosition({40, 40});
  lonely.Add<EnemyTakeDamage>();
  Ref<Object> waiting = lonely;
  // Nothing is near this blob, so only its lifetime can remove it: still there at 5.9 s, gone by
  // 6.1 s.
  Seconds(5.9f);
  EXPECT_TRUE(waiting);
  Seconds(0.2f);
  EXPECT_FALSE(waiting);
}

}  // namespace
}  // namespace ember::test
