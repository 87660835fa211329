#pragma once
#include <vector>

#include "engine/scene/World.h"
#include "platform/Color.h"

namespace ember {

class Enemy;
class WeaponBase;

/// A damage-over-time area, such as a burning patch: an enemy that enters is hurt at once and then once a
/// second while it stays. Each entry starts its own ticking, which stops when the enemy is no longer listed.
class EnemyTakeDotDamage : public Behaviour<EnemyTakeDotDamage> {
public:
  enum class DamageColorType { white = 0, cyan = 1, magenta = 2, yellow = 3, red = 4, green = 5 };
  static platform::Color ColorOf(DamageColorType type);

  std::vector<Ref<Enemy>> enemyList;  // one entry per entry event
  Ref<WeaponBase> weapon;
  DamageColorType damageColorType = DamageColorType::white;

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  /// One tick for every listed enemy at once.
  void AttackE();
  void Disappear() { Owner().SetActive(false); }

private:
  Routine Attack(Ref<Enemy> enemy);
  void Tick(Enemy& enemy);
};

}  // namespace ember
