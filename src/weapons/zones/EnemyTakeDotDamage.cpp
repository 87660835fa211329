/*
 * Hurts enemies inside an area through one ticking routine per entry event. The list of entries
 * links the trigger events to those routines: an exit removes an entry, and a routine that finds
 * none for its enemy at its next tick ends itself. AttackE ticks the listed enemies outside that
 * rhythm.
 */
#include "weapons/zones/EnemyTakeDotDamage.h"

#include <algorithm>

#include "enemies/Enemy.h"
#include "engine/physics/Collider.h"
#include "engine/util/Numbers.h"
#include "weapons/WeaponBase.h"

namespace ember {

platform::Color EnemyTakeDotDamage::ColorOf(DamageColorType type) {
  switch (type) {
    case DamageColorType::cyan: return {0, 1, 1, 1};
    case DamageColorType::magenta: return {1, 0, 1, 1};
    case DamageColorType::yellow: return {1, 0.92156863f, 0.015686275f, 1};
    case DamageColorType::red: return {1, 0, 0, 1};
    case DamageColorType::green: return {0.22f, 0.41f, 0.3f, 1};
    default: return platform::Color::White();
  }
}

void EnemyTakeDotDamage::OnTriggerEnter(Collider& other) {
  Enemy* enemy = other.Owner().Get<Enemy>();
  if (!enemy) return;
  // Listed before Start, since Attack ends when it finds no entry.
  enemyList.push_back(enemy);
  Start(Attack(enemy));
}

void EnemyTakeDotDamage::OnTriggerExit(Collider& other) {
  Enemy* enemy = other.Owner().Get<Enemy>();
  if (!enemy) return;
  auto found = std::find_if(enemyList.begin(), enemyList.end(), [&](const Ref<Enemy>& e) { return e == enemy; });
  if (found != enemyList.end()) enemyList.erase(found);
}

void EnemyTakeDotDamage::Tick(Enemy& enemy) {
  const auto [value, critical] = weapon->GetDamage();
  enemy.isCritical = critical;
  enemy.TakeDamage(Truncate(value), ColorOf(damageColorType));
}

Routine EnemyTakeDotDamage::Attack(Ref<Enemy> enemy) {
  while (true) {
    // Handles are compared so that a destroyed enemy's own entry can still be found and erased
    // below.
    auto listed = std::find_if(enemyList.begin(), enemyList.end(),
                               [&](const Ref<Enemy>& e) { return e.GetHandle() == enemy.GetHandle(); });
    if (listed == enemyList.end()) co_return;
    if (!enemy || !enemy->Owner().ActiveInHierarchy()) {
      enemyList.erase(listed);
      co_return;
    }
    Tick(*enemy);
    co_await Seconds(1);
  }
}

void EnemyTakeDotDamage::AttackE() {
  // Walks a copy, because damage may lead to an exit event that erases from the list.
  for (const Ref<Enemy>& listed : std::vector<Ref<Enemy>>(enemyList))
    if (Enemy* enemy = listed.Get()) Tick(*enemy);
}

}  // namespace ember
