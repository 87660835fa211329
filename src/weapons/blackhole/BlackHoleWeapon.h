#pragma once
#include <glm/vec2.hpp>
#include <vector>

#include "weapons/MoverWeapon.h"
#include "weapons/projectile/ProjectileSystem.h"

namespace ember {

class BlackHoleSystem;
class Body;
class EnemyTakeDotDamage;

/// The black hole's stats and passives; its system throws the holes.
class BlackHoleWeapon : public MoverBehaviour<BlackHoleWeapon> {
public:
  Ref<BlackHoleSystem> blackHoleSystem;

protected:
  void Attack() override {}
  float RangeBonus() const override;
  float DamageBonus() const override;
};

/// Throws a hole once per cool-down at the nearest enemy of its area, or away from the stick's aim. A hole
/// flies half the area's width and stops there; holes still out when the next is thrown are left to run.
class BlackHoleSystem : public ProjectileSystem {
public:
  float coolTime = 0;
  float speed = 10;
  float range = 0;
  glm::vec2 size{0, 0};

  std::unique_ptr<Component> Clone() const override { return std::make_unique<BlackHoleSystem>(*this); }

protected:
  float Cycle() override;
};

/// One hole: it holds every ordinary enemy it touches, unable to walk, and draws it into its centre; its
/// damage-over-time zone does the hurting. It ends after the attack duration read at its throw.
class BlackHole : public Behaviour<BlackHole> {
public:
  static constexpr float kPullSpeed = 5;
  Ref<WeaponBase> weaponBase;
  Ref<Body> rb;
  bool isEnd = false;
  std::vector<Ref<Enemy>> enemyList;
  Ref<EnemyTakeDotDamage> damageZone;
  glm::vec2 startPos{0, 0};
  float distance = 0;

  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  /// Draws the held enemies in.
  void EnemyInBlackHole();
  /// Starts the wait that ends the hole.
  void Shoot(float lifetime);
  /// Stops, lets every held enemy go and goes back to the pool.
  void End();

private:
  Routine EndBlackHole(float lifetime);
};

}  // namespace ember
