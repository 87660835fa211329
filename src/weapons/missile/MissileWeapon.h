#pragma once
#include <glm/vec2.hpp>
#include <vector>

#include "weapons/SystemWeapon.h"
#include "weapons/projectile/ProjectileSystem.h"

namespace ember {

class Body;
class MissileSystem;

/// The guided missile: a salvo of homing missiles every cool-down, shared out over the nearest enemies in
/// its area. Each leaves in a random heading and turns harder the longer it flies.
class MissileWeapon : public WeaponBehaviour<MissileWeapon, SystemWeapon> {
public:
  Ref<MissileSystem> missileSystem;

protected:
  float RangeBonus() const override { return 1; }
  float DamageBonus() const override;
  float ProjectileCountBonus() const override;
};

/// Launches the salvos, one missile every 0.05 s.
class MissileSystem : public ProjectileSystem {
public:
  static constexpr float kGap = 0.05f;
  float coolTime = 0, duration = 0, speed = 10, range = 0;
  int count = 0;
  std::string shootSound = "shot";
  float volume = 0.2f;

  std::unique_ptr<Component> Clone() const override { return std::make_unique<MissileSystem>(*this); }
  /// Up to `num` distinct enemies of the list, nearest to `from` first.
  static std::vector<Enemy*> GetTargets(const std::vector<Ref<Enemy>>& list, int num, glm::vec2 from);

protected:
  float Cycle() override;
};

/// One pooled missile. It flies the way its nose points and turns toward its target; its lifetime runs on
/// delayed calls, which go on while the missile is hidden, so a missile that hit at once is reused only a
/// second after its full lifetime.
class MissileAttack : public Behaviour<MissileAttack> {
public:
  Ref<WeaponBase> weapon;
  Ref<Body> rb;  // set by the template, so even a missile made for this salvo flies at once
  bool isShooting = false;
  bool isEnd = false;
  Ref<Enemy> targetEnemy;
  float speed = 10, duration = 1;
  float turnSpeed = 3;  // share of the remaining turn per second

  void Shoot(Enemy* target);
  void End();
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;
  /// One turning step of a rotation toward a goal, the short way round, by a share of at most the whole way.
  static float TurnedToward(float rotation, float goal, float share);

private:
  void LookTarget(float deltaTime);
};

}  // namespace ember
