#include "EnemyFixture.h"
#include "battle/EventContent.h"
#include "enemies/DropOnDestroy.h"
#include "enemies/EnemyMarkers.h"

namespace ember::test {
namespace {

/// A quest that spawned enemies under its own object: it hears of every death and how it came.
class QuestEar : public Behaviour<QuestEar>, public EnemyDeathListener {
public:
  std::vector<bool> deaths;  // true for a kill by a damage zone
  void OnEnemyDied(Enemy&, bool byDamageZone) override { deaths.push_back(byDamageZone); }
};

using DamageTest = EnemyFixture;

TEST_F(DamageTest, DefenseLeavesAtLeastOneAndDeadOrFrozenEnemiesTakeNothing) {
  Enemy& enemy = Spawn(1000, 30);
  // 10 less a defense of 30 would be negative, so 1 is dealt; 100 less 30 deals 70 and leaves 929.
  enemy.TakeDamage(10);
  EXPECT_EQ(enemy.stats.hp, 999);
  enemy.TakeDamage(100);
  EXPECT_EQ(enemy.stats.hp, 929);
  stand->moving = false;  // the last member fell
  enemy.TakeDamage(500);
  EXPECT_EQ(enemy.stats.hp, 929);
  // Two hits landed and the refused one posted no number.
  EXPECT_EQ(stand->numberColors.size(), 2u);
}

TEST_F(DamageTest, RocketZoneHitsLandOncePerGatePeriod) {
  Enemy& enemy = Spawn(1000);
  Seconds(1.2f);  // the gates open once the attack time has passed
  const int start = enemy.stats.hp;
  enemy.TakeDamage(10, SpecialWeapon::RocketFireMissile, ColorOf(SpecialWeapon::RocketFireMissile));
  Seconds(0.5f);
  // This hit comes half a second after the first and is swallowed. The next comes 1.1 s after the
  // first and lands, so the swallowed one has not restarted the wait.
  enemy.TakeDamage(10, SpecialWeapon::RocketFireMissile, ColorOf(SpecialWeapon::RocketFireMissile));
  EXPECT_EQ(enemy.stats.hp, start - 10);
  Seconds(0.6f);
  enemy.TakeDamage(10, SpecialWeapon::RocketFireMissile, ColorOf(SpecialWeapon::RocketFireMissile));
  EXPECT_EQ(enemy.stats.hp, start - 20);
  enemy.TakeDamage(7, SpecialWeapon::Laser, ColorOf(SpecialWeapon::Laser));  // other kinds are never gated
  enemy.TakeDamage(7, SpecialWeapon::Laser, ColorOf(SpecialWeapon::Laser));
  // Two rocket hits of 10 and two laser hits of 7, the latter with no time between them.
  EXPECT_EQ(enemy.stats.hp, start - 34);
  EXPECT_EQ(stand->numberColors.back(), (platform::Color{0, 1, 1, 1}));
}

TEST_F(DamageTest, BothDeathPathsCountTheKillAndTellTheQuest) {
  // A kill by a damage zone is the same kill as any other for the counters and the quests.
  Object& quest = world.Create("Quest");
  auto& ear = quest.Add<QuestEar>();
  Object& actors = quest.Child("Actors");
  for (bool byZone : {false, true}) {
    Enemy& enemy = Spawn(5);
    // The listener sits on the quest, two levels above the enemy, so the news of a death has to
    // climb past the direct parent.
    enemy.Owner().SetParent(&actors);
    // Read after the spawn, so the living count already includes this enemy and must drop by
    // exactly one.
    const int slain = battle->slainedEnemyValue, alive = battle->nowEnemyValue;
    if (byZone)
      enemy.TakeDamage(50, SpecialWeapon::Cross, ColorOf(SpecialWeapon::Cross));
    else
      enemy.TakeDamage(50);
    EXPECT_EQ(battle->slainedEnemyValue, slain + 1);
    EXPECT_EQ(battle->nowEnemyValue, alive - 1);
    EXPECT_FALSE(enemy.Owner().ActiveSelf());
    EXPECT_FALSE(enemy.visual);
    ASSERT_FALSE(manager->dieEffectList.empty());
    EXPECT_TRUE(manager->dieEffectList.back()->ActiveSelf());  // the puff where it fell
  }
  EXPECT_EQ(ear.deaths, (std::vector<bool>{false, true}));
}

TEST_F(DamageTest, DragonsDropOnlyWhenKilledOutsideADamageZone) {
  for (bool byZone : {false, true}) {
    Enemy& dragon = Spawn(5);
    dragon.Owner().Add<DropOnDestroy>().dropItems = {{"Coin", "Coin", 1}};
    dragon.enemyTypeState = Enemy::EnemyType::Glider;
    stand->drops.clear();
    if (byZone)
      dragon.TakeDamage(50, SpecialWeapon::Cross, ColorOf(SpecialWeapon::Cross));
    else
      dragon.TakeDamage(50);
    EXPECT_EQ(stand->drops.size(), byZone ? 0u : 1u);
    // The body goes back to the pool and may serve the next pass, which adds a table of its own.
    // This one is removed first, and the tick lets the removal take effect.
    world.Destroy(*dragon.Owner().Get<DropOnDestroy>());
    world.Tick();
  }
}

TEST_F(DamageTest, ABossIsGoneOnEitherPath) {
  for (bool byZone : {false, true}) {
    Enemy& boss = Spawn(5, 0, true);
    // A boss's object is destroyed and not just switched off, so only a reference that notices
    // this can be asked afterwards.
    Ref<Object> object = boss.Owner();
    if (byZone)
      boss.TakeDamage(50, SpecialWeapon::Cross, ColorOf(SpecialWeapon::Cross));
    else
      boss.TakeDamage(50);
    world.Tick();
    EXPECT_FALSE(object);
  }
}

TEST_F(DamageTest, TheLeadersDebuffsScaleEveryLifeButNeverKillIt) {
  struct Case {
    float hpDebuff;
    int hp;
    int expected;
  };
  // 1000 less 20 % is 800. A debuff of 1.0 gives 0 and 1.5 gives -500, and both are raised to 1;
  // so are the halves left by 1 at 0.5 and by 5 at 0.9.
  const Case cases[] = {{0.2f, 1000, 800}, {1.0f, 1000, 1}, {1.5f, 1000, 1}, {0.5f, 1, 1}, {0.9f, 5, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hpDebuff);
    holder->SheetAt(0).plus_EnemyHpPer = c.hpDebuff;
    // The second life shows that the debuff does not pile up on a body that comes back: 800 scaled
    // again would be 640.
    for (int life = 0; life < 2; ++life) {
      Enemy& enemy = Spawn(c.hp);
      EXPECT_EQ(enemy.stats.hp, c.expected);
      EXPECT_EQ(enemy.maxHp, c.expected);
      enemy.TakeDamage(c.expected);  // an enemy at its minimum still dies to a hit
      EXPECT_FALSE(enemy.Owner().ActiveSelf());
    }
  }
}

TEST_F(DamageTest, ContactShowsTheAttackEffectOnlyWhenTheLookHasOne) {
  Enemy& plain = Spawn(100);
  plain.Attack(*member);  // a look without children has no effect to show
  EXPECT_EQ(member->hits, (std::vector<int>{10}));
  plain.Attack(*member);  // not ready again yet
  EXPECT_EQ(member->hits.size(), 1u);

  Object& effect = walker.animatedTemplate->Child("AttackEffect");
  // The effect is looked for as the first child, so it has to stand before the figure that the
  // look already has.
  effect.SetSiblingIndex(0);
  effect.Add<EnemyAttack>();
  // Starts switched off, so finding it on later proves that the attack did it.
  effect.SetActive(false);
  Enemy& armed = Spawn(100);
  armed.Attack(*member);
  ASSERT_TRUE(armed.visual);
  EXPECT_TRUE(armed.visual->ChildAt(0).ActiveSelf());
}

TEST_F(DamageTest, DropsRollEveryRowAndFallBackWhenNoneComesUp) {
  Object& crate = world.Create("Crate");
  auto& table = crate.Add<DropOnDestroy>();
  // The last value is the chance: 1 comes up on each roll and 0 on none, which keeps the counts
  // exact.
  table.dropItems = {{"Coin", "Coin", 1}, {"Magnet", "Magnet", 0}};
  table.basicDropItems = "Empty";
  for (int i = 0; i < 20; ++i) table.CheckDrop();
  EXPECT_EQ(std::count(stand->drops.begin(), stand->drops.end(), DropKind::Coin), 20);
  table.dropItems = {{"Coin", "Coin", 0}};
  table.CheckDrop();
  EXPECT_EQ(stand->drops.back(), DropKind::Empty);
  table.basicDropItems = "Nothing";
  table.CheckDrop();
  // Still 20 coins and one Empty: a fallback name that is no pick-up places nothing. In the intro
  // mode below, even a certain row places nothing.
  EXPECT_EQ(stand->drops.size(), 21u);
  stand->moment.gameMode = game_mode::kIntro;
  table.dropItems = {{"Coin", "Coin", 1}};
  table.CheckDrop();
  EXPECT_EQ(stand->drops.size(), 21u);
}

}  // namespace
}  // namespace ember::test
