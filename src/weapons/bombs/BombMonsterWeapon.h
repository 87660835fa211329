#pragma once
#include <glm/vec2.hpp>

#include "weapons/projectile/ProjectileSystem.h"
#include "weapons/skills/ShellWeapon.h"

namespace ember {

class Body;
class RocketBoom;

/// The bomb monsters' stats; its system sends them.
class BombMonsterWeapon : public WeaponBehaviour<BombMonsterWeapon, ShellWeapon> {};

/// Once per cool-down, a volley of little monsters leaves the carrier, one per attack of the stats as they
/// stand (no count bonus): each chases the nearest enemy and blows up on the first it touches.
class BombMonsterSystem : public ProjectileSystem {
public:
  std::unique_ptr<Component> Clone() const override { return std::make_unique<BombMonsterSystem>(*this); }

protected:
  float Cycle() override;
};

/// One bomb monster: it sets off in a random direction, turns to the nearest enemy on the field at once and
/// every second after, steers at it every step and, on touching any enemy, explodes with the weapon's damage
/// on every enemy within half the range. It hides once its explosion has played, free for the next volley.
class BombMonster : public Behaviour<BombMonster> {
public:
  static constexpr float kRetargetSeconds = 1;

  Ref<WeaponBase> weapon;
  Ref<Object> Monster;  // the visible body
  Ref<RocketBoom> boom;
  Ref<Object> boomEffect;
  bool isEnd = true;
  Ref<Body> rb;
  Ref<Object> target;
  glm::vec2 direction{0, 0};

  void Shoot();
  void Boom();
  void OnStep() override;
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;

private:
  Routine FindNewTarget();
};

}  // namespace ember
