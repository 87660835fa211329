/*
 * Builds quest targets by copying a template object and writing position, stats and kind onto its
 * Enemy. `TowerSquare` and `ScatterStatue` go through `Place`, which copies and then hands over to
 * `Ready`, while `ReadyBomber` takes an enemy that already exists. `SummonMinion` takes another
 * road: it asks the EnemiesManager for an enemy of a kind listed by the current stage. Random
 * points come from the world's own generator through `InDisc`. The struct keeps no state, so
 * callers hold on to what is returned.
 */
#include "quests/QuestTargets.h"

#include <fmt/format.h>
#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>

#include "battle/GameManager.h"
#include "battle/StageData.h"
#include "enemies/BattleLinks.h"
#include "enemies/EnemiesManager.h"
#include "enemies/Enemy.h"
#include "enemies/skills/Bullet.h"
#include "engine/util/Numbers.h"
#include "engine/util/Random.h"
#include "quests/QuestIndicator.h"
#include "quests/QuestManager.h"

namespace ember {

Enemy& QuestTargets::Ready(Enemy& target, glm::vec2 at, int hp, int damage, bool withArrow) {
  Object& object = target.Owner();
  object.SetPosition(at);
  object.SetLocalRotation(0);
  target.enemyTypeState = Enemy::EnemyType::Obstacle;
  target.stats.hp = hp;
  target.stats.damage = damage;
  // A target without an arrow loses the indicator component only; the object itself stays.
  if (!withArrow)
    if (auto* arrow = object.Get<QuestIndicator>()) object.GetWorld().Destroy(*arrow);
  // Switched on last, so that an object which was off wakes with its position, kind and stats
  // already set.
  object.SetActive(true);
  return target;
}

// Sets speed and shot damage first and leaves the rest to `Ready`, which also switches the bomber
// on. With `bossHp` 50 the bomber stands at 500 hit points.
Enemy& QuestTargets::ReadyBomber(Enemy& bomber, glm::vec2 at, const QuestManager& units, bool withArrow) {
  bomber.stats.moveSpeed = 2.3f;
  for (Bullet* shot : bomber.Owner().GetAllInChildren<Bullet>(true)) shot->damage = units.bossDamage;
  return Ready(bomber, at, 10 * units.bossHp, units.bossDamage, withArrow);
}

Enemy& QuestTargets::Place(const Object& source, Object* parent, glm::vec2 at, int hp, int damage, bool withArrow) {
  Object& copy = source.GetWorld().Instantiate(source, parent);
  Enemy* target = copy.Get<Enemy>();
  // A template without an Enemy is a setup error and throws, since every caller relies on getting
  // a reference back.
  if (!target) throw std::logic_error("a quest target's template carries no enemy: " + source.Name());
  return Ready(*target, at, hp, damage, withArrow);
}

std::vector<Ref<Enemy>> QuestTargets::TowerSquare(const Object& source, Object* parent, glm::vec2 centre, float d,
                                                  int hp, int damage, bool withArrow) {
  std::vector<Ref<Enemy>> towers;
  // With `centre` (10, 5) and `d` 4 the towers stand at (6, 9), (14, 9), (6, 1) and (14, 1), in
  // that order in the result.
  for (glm::vec2 corner : {glm::vec2{-d, d}, glm::vec2{d, d}, glm::vec2{-d, -d}, glm::vec2{d, -d}})
    towers.push_back(Place(source, parent, centre + corner, hp, damage, withArrow));
  return towers;
}

// A zone 48 wide gives 16.8 and so 17; an exact half goes to the even neighbour.
float QuestTargets::ScatterRadius(float safeZoneWidth) { return float(RoundHalfEven(safeZoneWidth * 0.35f)); }

glm::vec2 QuestTargets::InDisc(Random& random, glm::vec2 centre, float radius) {
  const float angle = random.Range(0.0f, 2 * std::numbers::pi_v<float>);
  // The square root keeps the points even over the area. A draw of 0.25 lands at half the radius,
  // and the inner half of the radius holds just a quarter of the disc.
  const float reach = radius * std::sqrt(random.Value());
  return centre + reach * glm::vec2{std::cos(angle), std::sin(angle)};
}

// `placed` is only read here, so the caller must add each returned statue before asking for the
// next. `index` counts from 0 and affects nothing but the name: index 0 becomes "Statue1".
Enemy& QuestTargets::ScatterStatue(const Object& source, Object* parent, glm::vec2 centre, float radius, float spacing,
                                   const std::vector<Ref<Enemy>>& placed, int index, int hp, int damage,
                                   bool withArrow) {
  Random& random = source.GetWorld().GetRandom();
  glm::vec2 at = centre;
  // Draw until the point keeps its distance, but not for ever: a crowded disc takes the last point drawn.
  for (int attempt = 0; attempt < kScatterTries; ++attempt) {
    at = InDisc(random, centre, radius);
    bool clear = true;
    // References that are empty by now are passed over, so a statue already gone no longer blocks
    // its spot. A distance of exactly `spacing` is accepted.
    for (const Ref<Enemy>& other : placed)
      if (const Enemy* statue = other.Get(); statue && glm::distance(statue->Position(), at) < spacing) clear = false;
    if (clear) break;
  }
  Enemy& statue = Place(source, parent, at, hp, damage, withArrow);
  statue.Owner().SetName(fmt::format("Statue{}", index + 1));
  return statue;
}

Enemy* QuestTargets::SummonMinion(World& world, glm::vec2 at, float spread, Object* target) {
  EnemiesManager* manager = EnemiesManager::instance.Get();
  StageData* stage = manager ? manager->stageData : nullptr;
  // The list must be known to hold something before an index is drawn from it.
  if (!stage || stage->enemyDatasList.empty() || !manager->enemy) return nullptr;
  Random& random = world.GetRandom();
  const EnemyData* kind = stage->enemyDatasList[size_t(random.Range(0, int(stage->enemyDatasList.size())))];
  if (!kind) return nullptr;
  const auto* state = BattleLink<EnemyBattleState>(world);
  // Without a battle state the stats are worked out for a default StageMoment.
  const StageMoment now = state ? state->Moment() : StageMoment{};
  const NormalMonsStat stats = stage->ServerNormalMonster_MultiplyStat(kind->stats.moveSpeed, now);
  Enemy& minion = manager->SummonMinion(*kind, InDisc(random, at, spread), stats, 2);
  if (target) minion.SetTarget(target);
  return &minion;
}

}  // namespace ember
